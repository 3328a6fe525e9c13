#include "server/form.h"

namespace server {

std::map<std::string, std::string> formFields(const httplib::Request& request) {
    std::map<std::string, std::string> fields;
    for (const auto& [name, value] : request.params) fields.emplace(name, value);
    for (const auto& [name, file] : request.files) fields.emplace(name, file.content);
    return fields;
}

}  // namespace server
