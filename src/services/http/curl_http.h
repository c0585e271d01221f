#pragma once

#include "services/http/http.h"

namespace vestiq {

// HTTP through libcurl. Certificates are always verified: against the system's authorities and, if given, one more.
class CurlHttp final : public IHttp {
public:
    explicit CurlHttp(std::string extraAuthorityFile = "");

    HttpResponse Fetch(const HttpRequest& request, std::stop_token cancel) override;

private:
    std::string extraAuthorityFile;
};

}  // namespace vestiq
