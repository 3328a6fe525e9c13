#pragma once
// The server's fixed error replies: a status and a short fixed text, never a message built from
// the request or an exception.
#include <httplib.h>

namespace server {

inline void refuse(httplib::Response& response, int status, const char* reason) {
    response.status = status;
    response.set_content(std::string(R"({"error":")") + reason + "\"}", "application/json");
}

inline void malformedForm(httplib::Response& response) { refuse(response, 400, "malformed form"); }
inline void forbidden(httplib::Response& response) { refuse(response, 403, "forbidden"); }

}  // namespace server
