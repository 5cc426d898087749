#include "platform/net/WebTransfer.h"

#include <string_view>

// The desktop's transfer on a curl easy handle.
namespace platform {

CURL* WebTransfer::Open() {
    easy = curl_easy_init();
    if (easy == nullptr) {
        Cancel("cannot create a transfer");
        return nullptr;
    }
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, curlError_);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    // Only web addresses, also after a redirect: a server must not steer a request to a local file.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(bodyLimit));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebTransfer::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &WebTransfer::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    if (method == "POST") {
        // curl sends this body as application/x-www-form-urlencoded, which is what a form is.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(requestBody.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, requestBody.c_str());
    }
    return easy;
}

void WebTransfer::Close() {
    if (easy == nullptr) return;
    curl_easy_cleanup(easy);
    easy = nullptr;
}

std::size_t WebTransfer::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<WebTransfer*>(self);
    const std::size_t bytes = size * count;
    // A reply without a length can still grow past the limit; returning short makes curl stop it.
    if (transfer.received.size() + bytes > transfer.bodyLimit) {
        transfer.overLimit_ = true;
        return 0;
    }
    transfer.received.append(data, bytes);
    return bytes;
}

std::size_t WebTransfer::OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<WebTransfer*>(self);
    const std::size_t bytes = size * count;
    const std::string_view line(data, bytes);
    // Each hop of a redirect starts with its own status line; the last one is the reply's.
    if (line.starts_with("HTTP/")) transfer.received.clear();
    transfer.framing_.Read(line);
    return bytes;
}

void WebTransfer::Finish(CURLcode code) {
    done = true;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    // Judged by the headers, not only by curl's word, so that every backend refuses a cut reply alike
    // and says the same about it.
    const std::string cut = framing_.Incomplete(received.size(), code == CURLE_OK);
    if (code != CURLE_OK || !cut.empty()) {
        error = (code == CURLE_OK || code == CURLE_PARTIAL_FILE) && !cut.empty() ? cut : TransportError(code);
        received.clear();
        return;
    }
    if (status >= 400) {
        const std::string& statusLine = framing_.statusLine();
        error = statusLine.empty() ? "HTTP status " + std::to_string(status) : statusLine;
        return;
    }
    if (downloadFile) StoreDownload();
}

std::string WebTransfer::TransportError(CURLcode code) const {
    if (overLimit_ || code == CURLE_FILESIZE_EXCEEDED)
        return "reply body larger than the limit of " + std::to_string(bodyLimit) + " bytes";
    return curlError_[0] != '\0' ? std::string(curlError_) : std::string(curl_easy_strerror(code));
}

}  // namespace platform
