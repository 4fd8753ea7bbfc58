#include "net/transport/WebClient.h"

#include <algorithm>

#include <curl/curl.h>
#include <fmt/format.h>

#include "base/Log.h"
#include "base/Numbers.h"
#include "net/Url.h"

namespace gabblo {

class WebClient::Transfer {
public:
    Transfer(const WebRequest& request, const std::filesystem::path& trustedCertificates,
             std::function<void(WebResponse)> onDone)
        : onDone(std::move(onDone)), maxBodyBytes(request.maxBodyBytes) {
        for (const auto& [name, value] : request.headers) {
            headers.reset(curl_slist_append(headers.release(), fmt::format("{}: {}", name, value).c_str()));
        }
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_HTTPHEADER, headers.get());
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(1, RoundToInt(request.timeout.count() * 1000))));
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, 5L);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // or abandoning a transfer would wait for its name look-up
        Set(CURLOPT_WRITEFUNCTION, &Append);
        Set(CURLOPT_WRITEDATA, this);
        if (!trustedCertificates.empty()) Set(CURLOPT_CAINFO, trustedCertificates.c_str());
        if (const std::optional<Url> url = Url::Parse(request.url); url && url->IsLoopback()) Set(CURLOPT_PROXY, "");
    }

    ~Transfer() {
        if (multi) curl_multi_remove_handle(multi, easy.get());
    }

    void Start(CURLM* owner) { curl_multi_add_handle(multi = owner, easy.get()); }
    bool Is(const CURL* handle) const { return handle == easy.get(); }

    void Finish(CURLcode result) {
        if (!wanted->exchange(false)) return;
        if (tooLong) return onDone({.error = fmt::format("the answer is longer than {} bytes", maxBodyBytes)});
        if (result != CURLE_OK) return onDone({.error = curl_easy_strerror(result)});
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        onDone({static_cast<int>(status), std::move(body)});
    }

    const std::shared_ptr<std::atomic<bool>> wanted = std::make_shared<std::atomic<bool>>(true);

private:
    static std::size_t Append(char* data, std::size_t, std::size_t size, Transfer* transfer) {
        transfer->tooLong = transfer->body.size() + size > transfer->maxBodyBytes;
        if (transfer->tooLong) return CURL_WRITEFUNC_ERROR;
        transfer->body.append(data, size);
        return size;
    }

    void Set(CURLoption option, auto value) { curl_easy_setopt(easy.get(), option, value); }

    std::function<void(WebResponse)> onDone;
    const std::size_t maxBodyBytes;
    std::string body;
    bool tooLong = false;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
    CURLM* multi = nullptr;
};

namespace {

std::shared_ptr<void> CreateMulti() {
    // Never cleaned up: an abandoned name look-up may still be running.
    static const CURLcode initialized = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (initialized != CURLE_OK) throw std::runtime_error(curl_easy_strerror(initialized));
    return {curl_multi_init(), curl_multi_cleanup};
}

}  // namespace

WebClient::WebClient(std::filesystem::path trustedCertificates)
    : trustedCertificates(std::move(trustedCertificates)),
      multi(CreateMulti()),
      thread([this](std::stop_token stop) { Run(stop); }) {}

WebClient::~WebClient() {
    thread.request_stop();
    curl_multi_wakeup(multi.get());
}

Subscription WebClient::Get(WebRequest request, std::function<void(WebResponse)> onDone) {
    auto transfer = std::make_unique<Transfer>(request, trustedCertificates, std::move(onDone));
    Subscription subscription(transfer->wanted);
    const std::lock_guard lock(mutex);
    waiting.push_back(std::move(transfer));
    curl_multi_wakeup(multi.get());
    return subscription;
}

void WebClient::Run(std::stop_token stop) {
    std::vector<std::unique_ptr<Transfer>> running;
    while (!stop.stop_requested()) {
        {
            const std::lock_guard lock(mutex);
            for (auto& transfer : waiting) running.emplace_back(std::move(transfer))->Start(multi.get());
            waiting.clear();
        }
        int count = 0;
        curl_multi_perform(multi.get(), &count);
        while (const CURLMsg* done = curl_multi_info_read(multi.get(), &count)) {
            for (const auto& transfer : running) {
                if (transfer->Is(done->easy_handle)) Log::Guarded([&] { transfer->Finish(done->data.result); });
            }
        }
        std::erase_if(running, [](const auto& transfer) { return !*transfer->wanted; });

        // Cancelling does not wake this thread, so it looks now and then.
        curl_multi_poll(multi.get(), nullptr, 0, running.empty() ? 60'000 : 200, nullptr);
    }
}

}  // namespace gabblo
