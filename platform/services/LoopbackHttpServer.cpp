// The server end on cpp-httplib for the embedded stand-ins: the one place of the services area that
// includes its header for servers.
#include "platform/services/LoopbackHttpServer.h"

#include <httplib.h>

#include <atomic>
#include <chrono>

namespace services {

namespace {

constexpr const char* kLoopback = "127.0.0.1";

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// "+" is a blank and "%XX" a byte; a "%" without two hex digits stays as it is.
std::string FormUnescape(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
      out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

std::vector<std::pair<std::string, std::string>> ParseForm(const std::string& text) {
  std::vector<std::pair<std::string, std::string>> out;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('&', start);
    if (end == std::string::npos) end = text.size();
    const std::string part = text.substr(start, end - start);
    if (!part.empty()) {
      const std::size_t eq = part.find('=');
      if (eq == std::string::npos) {
        out.emplace_back(FormUnescape(part), "");
      } else {
        out.emplace_back(FormUnescape(part.substr(0, eq)), FormUnescape(part.substr(eq + 1)));
      }
    }
    start = end + 1;
  }
  return out;
}

}  // namespace

std::optional<std::string> HttpServerRequest::Field(const std::string& name) const {
  for (const auto& [k, v] : form) {
    if (k == name) return v;
  }
  for (const auto& [k, v] : query) {
    if (k == name) return v;
  }
  return std::nullopt;
}

struct LoopbackHttpServer::Impl {
  std::unique_ptr<httplib::Server> server;
  std::atomic<bool> finished{false};
};

LoopbackHttpServer::LoopbackHttpServer(LoopbackHttpServerOptions options)
    : options_(std::move(options)), impl_(std::make_unique<Impl>()) {}

LoopbackHttpServer::~LoopbackHttpServer() {
  Stop();
}

bool LoopbackHttpServer::running() const {
  return impl_->server != nullptr;
}

std::string LoopbackHttpServer::origin() const {
  const bool tls = !options_.certFile.empty();
  return std::string(tls ? "https://" : "http://") + kLoopback + ":" + std::to_string(port_);
}

bool LoopbackHttpServer::Start(std::string& error) {
  if (impl_->server) {
    error = "the server is already running";
    return false;
  }
  std::unique_ptr<httplib::Server> server;
  if (!options_.certFile.empty() || !options_.keyFile.empty()) {
    auto ssl = std::make_unique<httplib::SSLServer>(options_.certFile.c_str(), options_.keyFile.c_str());
    if (!ssl->is_valid()) {
      error = "the certificate " + options_.certFile + " or the key " + options_.keyFile + " cannot be used";
      return false;
    }
    server = std::move(ssl);
  } else {
    server = std::make_unique<httplib::Server>();
  }
  httplib::Server& s = *server;
  const int threads = std::max(1, options_.threads);
  s.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<std::size_t>(threads)); };
  s.set_payload_max_length(options_.maxBodyBytes);
  s.set_read_timeout(options_.readTimeoutSeconds, 0);
  s.set_write_timeout(options_.readTimeoutSeconds, 0);
  s.set_keep_alive_max_count(1);

  const auto handler = [this](const httplib::Request& req, httplib::Response& res) {
    HttpServerRequest r;
    r.method = req.method;
    r.path = req.path;
    if (const std::size_t q = req.target.find('?'); q != std::string::npos)
      r.query = ParseForm(req.target.substr(q + 1));
    r.contentType = req.get_header_value("Content-Type");
    r.body = req.body;
    if (r.contentType.rfind("application/x-www-form-urlencoded", 0) == 0) r.form = ParseForm(r.body);
    const HttpServerReply reply = Serve(std::move(r));
    res.status = reply.status;
    res.set_content(reply.body, reply.contentType);
  };
  s.Get(".*", handler);
  s.Post(".*", handler);
  s.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
    res.status = 500;
    res.set_content("the request could not be handled", "text/plain; charset=utf-8");
  });

  if (port_ == 0) {
    const int bound = s.bind_to_any_port(kLoopback);
    if (bound <= 0) {
      error = std::string("cannot listen on ") + kLoopback;
      return false;
    }
    port_ = bound;
  } else if (!s.bind_to_port(kLoopback, port_)) {
    error = std::string("cannot listen on ") + kLoopback + ":" + std::to_string(port_) + " again (in use)";
    return false;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = false;
  }
  impl_->server = std::move(server);
  impl_->finished = false;
  thread_ = std::thread([this] {
    impl_->server->listen_after_bind();
    impl_->finished = true;
  });
  return true;
}

void LoopbackHttpServer::Stop() {
  if (!impl_->server) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  // stop() only reaches a loop that has started; wait for it (or for its end) first.
  while (!impl_->server->is_running() && !impl_->finished) std::this_thread::yield();
  impl_->server->stop();
  if (thread_.joinable()) thread_.join();
  impl_->server.reset();
}

void LoopbackHttpServer::Script(std::string key, ScriptedAnswer answer, int times) {
  if (times == 0) return;
  std::lock_guard<std::mutex> lock(mutex_);
  scripts_.push_back({std::move(key), std::move(answer), times});
}

void LoopbackHttpServer::ClearScripts() {
  std::lock_guard<std::mutex> lock(mutex_);
  scripts_.clear();
}

std::size_t LoopbackHttpServer::requestCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return requestCount_;
}

std::vector<HttpServerRequest> LoopbackHttpServer::requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return {requests_.begin(), requests_.end()};
}

HttpServerReply LoopbackHttpServer::Serve(HttpServerRequest request) {
  std::optional<ScriptedAnswer> scripted;
  {
    std::unique_lock<std::mutex> lock(mutex_);
    ++requestCount_;
    requests_.push_back(request);
    if (requests_.size() > kHistory) requests_.pop_front();
    const std::string key = ScriptKey(request);
    for (auto it = scripts_.rbegin(); it != scripts_.rend(); ++it) {
      if (!it->key.empty() && it->key != key) continue;
      scripted = it->answer;
      if (it->left > 0 && --it->left == 0) scripts_.erase(std::next(it).base());
      break;
    }
    if (scripted && scripted->delaySeconds > 0) {
      wake_.wait_for(lock, std::chrono::duration<double>(scripted->delaySeconds),
                     [this] { return stopping_; });
      if (stopping_) return HttpServerReply{503, "the server is stopping"};
    }
  }
  if (scripted && scripted->reply) return *scripted->reply;
  return Handle(request);
}

}  // namespace services
