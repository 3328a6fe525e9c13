#pragma once
// The fields of a form POST, multipart or urlencoded alike.
#include <map>
#include <string>

#include <httplib.h>

namespace server {

std::map<std::string, std::string> formFields(const httplib::Request& request);

}  // namespace server
