// The HTTP client on cpp-httplib: the one place of the platform that includes its header for clients.
#include "platform/services/HttpClient.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/engine/Engine.h"

namespace services {

namespace {

using Clock = std::chrono::steady_clock;

// A little past the request's own timeout the main thread stops waiting for a worker stuck in a
// system call; the worker's late result is dropped.
constexpr double kGraceSeconds = 0.25;

std::string NoAnswerWithin(double seconds) {
  char text[64];
  std::snprintf(text, sizeof text, "no answer within %g s", seconds);
  return text;
}

bool AllDigits(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// ---- URLs ------------------------------------------------------------------------------------------

std::optional<HttpUrl> HttpUrl::Parse(const std::string& url) {
  HttpUrl u;
  const std::size_t sep = url.find("://");
  if (sep == std::string::npos) return std::nullopt;
  u.scheme = url.substr(0, sep);
  if (u.scheme != "http" && u.scheme != "https") return std::nullopt;
  std::string rest = url.substr(sep + 3);
  const std::size_t slash = rest.find('/');
  u.path = slash == std::string::npos ? "/" : rest.substr(slash);
  std::string authority = rest.substr(0, slash);
  if (authority.empty() || authority.find('@') != std::string::npos) return std::nullopt;
  std::string port;
  if (authority[0] == '[') {
    const std::size_t close = authority.find(']');
    if (close == std::string::npos) return std::nullopt;
    u.host = authority.substr(1, close - 1);
    const std::string after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after[0] != ':') return std::nullopt;
      port = after.substr(1);
    }
  } else {
    const std::size_t colon = authority.rfind(':');
    u.host = authority.substr(0, colon);
    if (colon != std::string::npos) port = authority.substr(colon + 1);
  }
  if (u.host.empty() || u.host.find_first_of(" \t\r\n/?#") != std::string::npos) return std::nullopt;
  if (!port.empty()) {
    if (!AllDigits(port) || port.size() > 5) return std::nullopt;
    u.port = std::stoi(port);
    if (u.port < 1 || u.port > 65535) return std::nullopt;
  } else {
    u.port = u.scheme == "https" ? 443 : 80;
  }
  if (u.path.find_first_of(" \t\r\n") != std::string::npos) return std::nullopt;
  return u;
}

std::string HttpUrl::Origin() const {
  const bool v6 = host.find(':') != std::string::npos;
  return scheme + "://" + (v6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

bool HttpClient::IsLoopbackHost(const std::string& host) {
  if (host == "localhost" || host == "::1") return true;
  // A dotted IPv4 literal in 127.0.0.0/8.
  int parts = 0;
  std::size_t start = 0;
  while (start <= host.size()) {
    const std::size_t dot = std::min(host.find('.', start), host.size());
    const std::string part = host.substr(start, dot - start);
    if (!AllDigits(part) || part.size() > 3 || std::stoi(part) > 255) return false;
    if (parts == 0 && part != "127") return false;
    ++parts;
    start = dot + 1;
  }
  return parts == 4;
}

// ---- jobs and workers -----------------------------------------------------------------------------

struct HttpClient::Job {
  // Set on the main thread before the job is queued; read by the worker.
  HttpUrl url;
  std::string body;
  std::string contentType;
  HttpOptions options;
  Callback done;
  std::uint64_t sentFrame = 0;
  Clock::time_point deadline;

  // Shared with the worker under `mutex`.
  std::mutex mutex;
  bool finished = false;
  bool abandoned = false;
  HttpResponse result;
  httplib::Client* active = nullptr;
};

struct HttpClient::Workers {
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<std::shared_ptr<Job>> queue;
  std::vector<std::thread> threads;
  std::vector<std::shared_ptr<Job>> running;
  bool stopping = false;

  void Start(std::shared_ptr<Job> job) {
    std::lock_guard<std::mutex> lock(mutex);
    queue.push_back(std::move(job));
    if (threads.size() < static_cast<std::size_t>(kMaxWorkers) &&
        threads.size() < queue.size() + running.size())
      threads.emplace_back([this] { Loop(); });
    wake.notify_one();
  }

  void Loop() {
    for (;;) {
      std::shared_ptr<Job> job;
      {
        std::unique_lock<std::mutex> lock(mutex);
        wake.wait(lock, [&] { return stopping || !queue.empty(); });
        if (stopping) return;
        job = std::move(queue.front());
        queue.pop_front();
        running.push_back(job);
      }
      Run(*job);
      std::lock_guard<std::mutex> lock(mutex);
      running.erase(std::find(running.begin(), running.end(), job));
    }
  }

  static void Run(Job& job) {
    HttpResponse out;
    const double left = std::chrono::duration<double>(job.deadline - Clock::now()).count();
    if (left <= 0) {
      out.error = "timed out before it could be sent";
      out.timedOut = true;
      Finish(job, std::move(out));
      return;
    }
    httplib::Client cli(job.url.Origin());
    const auto timeout = std::chrono::duration<double>(left);
    cli.set_connection_timeout(timeout);
    cli.set_read_timeout(timeout);
    cli.set_write_timeout(timeout);
    cli.set_keep_alive(false);
    cli.set_follow_location(false);
    cli.enable_server_certificate_verification(true);
    if (!job.options.caFile.empty()) cli.set_ca_cert_path(job.options.caFile);
    {
      std::lock_guard<std::mutex> lock(job.mutex);
      if (job.abandoned) return;
      job.active = &cli;
    }
    httplib::Request req;
    req.method = "POST";
    req.path = job.url.path;
    for (const auto& [k, v] : job.options.headers) req.set_header(k, v);
    req.set_header("Content-Type", job.contentType);
    req.body = job.body;
    bool overflow = false;
    bool late = false;
    req.content_receiver = [&](const char* data, std::size_t n, std::uint64_t, std::uint64_t) {
      if (Clock::now() > job.deadline) return !(late = true);
      if (out.body.size() + n > job.options.maxResponseBytes) return !(overflow = true);
      out.body.append(data, n);
      return true;
    };
    auto res = cli.send(req);
    {
      std::lock_guard<std::mutex> lock(job.mutex);
      job.active = nullptr;
    }
    if (overflow) {
      out.body.clear();
      out.error = "the answer is over " + std::to_string(job.options.maxResponseBytes) + " bytes";
    } else if (late || (!res && Clock::now() + std::chrono::milliseconds(50) >= job.deadline)) {
      // The library's own read or connect timeout ends a hair before the deadline it was given.
      out.body.clear();
      out.error = NoAnswerWithin(job.options.timeoutSeconds);
      out.timedOut = true;
    } else if (!res) {
      out.body.clear();
      out.error = "request failed: " + httplib::to_string(res.error());
      if (res.error() == httplib::Error::SSLServerVerification)
        out.error += " (the certificate is not trusted)";
      if (res.error() == httplib::Error::Read || res.error() == httplib::Error::Connection) {
        if (Clock::now() >= job.deadline) out.timedOut = true;
      }
    } else {
      out.status = res->status;
    }
    Finish(job, std::move(out));
  }

  static void Finish(Job& job, HttpResponse out) {
    std::lock_guard<std::mutex> lock(job.mutex);
    if (job.abandoned) return;
    job.result = std::move(out);
    job.finished = true;
  }

  void Stop() {
    {
      std::lock_guard<std::mutex> lock(mutex);
      stopping = true;
      queue.clear();
      for (auto& job : running) {
        std::lock_guard<std::mutex> jobLock(job->mutex);
        job->abandoned = true;
        if (job->active) job->active->stop();
      }
    }
    wake.notify_all();
    for (auto& t : threads) t.join();
  }
};

// ---- the client ------------------------------------------------------------------------------------

HttpClient::HttpClient() : workers_(std::make_shared<Workers>()) {
  engine::Engine& e = engine::Engine::Current();
  hookId_ = e.AddHook(engine::Phase::Services, [this] { Deliver(); });
}

HttpClient::~HttpClient() {
  workers_->Stop();
}

HttpClient& HttpClient::Current() {
  return engine::Engine::Current().Service<HttpClient>();
}

std::size_t HttpClient::pending() const {
  return jobs_.size();
}

void HttpClient::Post(const std::string& url, std::string body, const std::string& contentType,
                      HttpOptions options, Callback done) {
  auto job = std::make_shared<Job>();
  job->body = std::move(body);
  job->contentType = contentType;
  job->options = std::move(options);
  job->done = std::move(done);
  job->sentFrame = static_cast<std::uint64_t>(engine::Time::frameCount());
  const double timeout = std::max(0.001, job->options.timeoutSeconds);
  job->deadline =
      Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(timeout));
  jobs_.push_back(job);
  const std::optional<HttpUrl> parsed = HttpUrl::Parse(url);
  HttpResponse refused;
  if (!parsed) {
    refused.error = "not an http or https URL";
  } else if (parsed->scheme == "http" && !IsLoopbackHost(parsed->host)) {
    refused.error = "plain http is only for loopback; use https for " + parsed->host;
  }
  if (!refused.error.empty()) {
    Workers::Finish(*job, std::move(refused));
    return;
  }
  job->url = *parsed;
  workers_->Start(job);
}

void HttpClient::Deliver() {
  const auto frame = static_cast<std::uint64_t>(engine::Time::frameCount());
  const Clock::time_point now = Clock::now();
  const auto grace =
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kGraceSeconds));
  std::vector<std::pair<Callback, HttpResponse>> ready;
  for (auto it = jobs_.begin(); it != jobs_.end();) {
    Job& job = **it;
    bool deliver = false;
    HttpResponse response;
    if (job.sentFrame < frame) {
      std::lock_guard<std::mutex> lock(job.mutex);
      if (job.finished) {
        response = std::move(job.result);
        deliver = true;
      } else if (now > job.deadline + grace) {
        job.abandoned = true;
        if (job.active) job.active->stop();
        response.error = NoAnswerWithin(job.options.timeoutSeconds);
        response.timedOut = true;
        deliver = true;
      }
    }
    if (deliver) {
      ready.emplace_back(std::move(job.done), std::move(response));
      it = jobs_.erase(it);
    } else {
      ++it;
    }
  }
  // Callbacks may send new requests; those join jobs_ for a later frame.
  for (auto& [done, response] : ready) {
    if (done) done(response);
  }
}

}  // namespace services
