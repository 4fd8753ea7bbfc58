#pragma once

#include <string>

namespace gabblo {

struct HttpReply {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
};

}  // namespace gabblo
