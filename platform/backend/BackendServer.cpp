// The server end on cpp-httplib: the one place of the backend that includes its header.
#include "platform/backend/BackendServer.h"

#include <httplib.h>

#include <atomic>

#include <nlohmann/json.hpp>

#include "platform/backend/BackendProtocol.h"
#include "platform/services/HttpClient.h"

namespace backend {

namespace {

std::string ErrorBody(ErrorCode code, const std::string& message) {
  const BackendError e(code, message);
  return nlohmann::json{{"code", e.code}, {"error", e.name}, {"errorMessage", e.message}}.dump();
}

std::string BearerToken(const httplib::Request& req) {
  const std::string h = req.get_header_value("Authorization");
  constexpr std::string_view kBearer = "Bearer ";
  if (h.size() <= kBearer.size() || h.compare(0, kBearer.size(), kBearer) != 0) return "";
  return h.substr(kBearer.size());
}

}  // namespace

struct BackendServer::Impl {
  std::unique_ptr<httplib::Server> server;
  std::atomic<bool> finished{false};
};

BackendServer::BackendServer(BackendService& service, BackendServerOptions options)
    : service_(service), options_(std::move(options)), impl_(std::make_unique<Impl>()) {}

BackendServer::~BackendServer() {
  Stop();
}

std::string BackendServer::address() const {
  const bool v6 = options_.address.find(':') != std::string::npos;
  return (v6 ? "[" + options_.address + "]" : options_.address) + ":" + std::to_string(boundPort_);
}

bool BackendServer::Start(std::string& error) {
  if (impl_->server) {
    error = "already started";
    return false;
  }
  const bool loopback = services::HttpClient::IsLoopbackHost(options_.address);
  if (options_.certFile.empty() != options_.keyFile.empty()) {
    error = "--cert and --key go together";
    return false;
  }
  if (!loopback && !tls()) {
    error = "listening on " + options_.address +
            " (not loopback) needs --cert and --key: plain http is only for loopback";
    return false;
  }
  if (tls()) {
    auto ssl = std::make_unique<httplib::SSLServer>(options_.certFile.c_str(), options_.keyFile.c_str());
    if (!ssl->is_valid()) {
      error = "the certificate " + options_.certFile + " or the key " + options_.keyFile + " cannot be used";
      return false;
    }
    impl_->server = std::move(ssl);
  } else {
    impl_->server = std::make_unique<httplib::Server>();
  }
  httplib::Server& s = *impl_->server;
  s.set_payload_max_length(options_.maxBodyBytes);
  s.set_read_timeout(options_.readTimeoutSeconds, 0);
  s.set_write_timeout(options_.readTimeoutSeconds, 0);
  s.set_keep_alive_timeout(5);

  const std::string pattern = std::string(BackendProtocol::kPathPrefix) + "([A-Za-z]+)";
  s.Post(pattern, [this](const httplib::Request& req, httplib::Response& res) {
    const BackendReply reply = service_.Handle(req.matches[1].str(), BearerToken(req), req.body);
    res.status = reply.status;
    res.set_content(reply.body, "application/json");
  });
  // Everything else (unknown paths, other methods, an oversized body, a request that does not parse)
  // still gets the backend's error record.
  s.set_error_handler(
      httplib::Server::HandlerWithResponse([](const httplib::Request&, httplib::Response& res) {
        if (!res.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
        ErrorCode code = ErrorCode::InvalidRequest;
        std::string message = "the request is not a backend request";
        if (res.status == 404 || res.status == 405) {
          code = ErrorCode::UnknownOperation;
          message = "no such operation; the backend takes POST /v1/<operation>";
        } else if (res.status == 413) {
          code = ErrorCode::RequestTooLarge;
          message = "the request body is too large";
        } else if (res.status >= 500) {
          code = ErrorCode::InternalServerError;
          message = "the request could not be handled";
        }
        res.set_content(ErrorBody(code, message), "application/json");
        return httplib::Server::HandlerResponse::Handled;
      }));
  s.set_exception_handler([this](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
    if (log_) log_("backend_server: a request failed inside the server");
    res.status = 500;
    res.set_content(ErrorBody(ErrorCode::InternalServerError, "the request could not be handled"),
                    "application/json");
  });

  if (options_.port == 0) {
    boundPort_ = s.bind_to_any_port(options_.address);
    if (boundPort_ <= 0) {
      error = "cannot listen on " + options_.address;
      impl_->server.reset();
      return false;
    }
  } else {
    if (!s.bind_to_port(options_.address, options_.port)) {
      error = "cannot listen on " + options_.address + ":" + std::to_string(options_.port) +
              " (in use, or not an address of this machine)";
      impl_->server.reset();
      return false;
    }
    boundPort_ = options_.port;
  }
  impl_->finished = false;
  thread_ = std::thread([this] {
    impl_->server->listen_after_bind();
    impl_->finished = true;
  });
  return true;
}

void BackendServer::Stop() {
  if (!impl_->server) return;
  // stop() only reaches a loop that has started; wait for it (or for its end) first.
  while (!impl_->server->is_running() && !impl_->finished) std::this_thread::yield();
  impl_->server->stop();
  if (thread_.joinable()) thread_.join();
  impl_->server.reset();
}

}  // namespace backend
