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

// An empty string is refused too, so std::stoi after this check meets neither a sign nor a missing
// number.
bool AllDigits(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void AppendPercentEscape(std::string& out, unsigned char c) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  out += '%';
  out += kHex[c >> 4];
  out += kHex[c & 15];
}

// Bytes outside printable ASCII as %XX; everything else (escapes the caller made included) as it is.
std::string RequestTarget(const std::string& path) {
  std::string out;
  for (const char ch : path) {
    // The cast keeps bytes above 0x7F from turning negative where char is signed. "é" in UTF-8
    // leaves as "%C3%A9", while an existing "%20" stays unchanged.
    const auto c = static_cast<unsigned char>(ch);
    if (c > 0x20 && c < 0x7f) {
      out += ch;
    } else {
      AppendPercentEscape(out, c);
    }
  }
  return out;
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
  // The path keeps the query. Without a slash it is "/", and a query put straight after the host
  // then stays in the authority, where the host or port check below refuses it.
  u.path = slash == std::string::npos ? "/" : rest.substr(slash);
  std::string authority = rest.substr(0, slash);
  if (authority.empty() || authority.find('@') != std::string::npos) return std::nullopt;
  std::string port;
  if (authority[0] == '[') {
    const std::size_t close = authority.find(']');
    if (close == std::string::npos) return std::nullopt;
    // "[::1]:8080" gives host "::1" and port "8080"; anything but a colon after the bracket is
    // refused.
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
    // At most five digits keeps std::stoi within int, so the range test can do the rest: 70000
    // parses and is then refused.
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
  // A colon in the host marks IPv6, whose brackets Parse removed; without them the port could not
  // be told apart.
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

std::string HttpClient::FormEscape(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    const bool alnum = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (alnum || c == '*' || c == '-' || c == '.' || c == '_') {
      out += ch;
    } else if (c == ' ') {
      out += '+';
    } else {
      AppendPercentEscape(out, c);
    }
  }
  return out;
}

std::string HttpClient::FormEncode(const HttpFields& fields) {
  std::string out;
  for (const auto& [name, value] : fields) {
    // Any field written before has left at least "=", so a non-empty string means a separator is
    // due, even after an empty name.
    if (!out.empty()) out += '&';
    out += FormEscape(name) + '=' + FormEscape(value);
  }
  return out;
}

// ---- jobs and workers -----------------------------------------------------------------------------

struct HttpClient::Job {
  // Set on the main thread before the job is queued; read by the worker.
  std::string method;
  HttpUrl url;
  std::string body;
  std::string contentType;
  HttpOptions options;
  Callback done;
  std::uint64_t sentFrame = 0;
  // Set once from the steady clock at sending, so time in the queue counts and changes to the
  // system clock do not.
  Clock::time_point deadline;
  // A registered page's answer waits on the main thread until the engine's real time reaches this.
  bool fromPage = false;
  double pageDueRealTime = 0.0;

  // Shared with the worker under `mutex`.
  std::mutex mutex;
  bool finished = false;
  // Once set, the callback has been given a timeout or the client is closing; Finish then drops
  // the result.
  bool abandoned = false;
  HttpResponse result;
  // Points at a client on the worker's stack. It is set only while send may run, and read under
  // the mutex, so another thread can stop it before it is destroyed.
  httplib::Client* active = nullptr;
};

struct HttpClient::Workers {
  // Guards the members below. Stop takes a job's mutex while holding this one, so code holding a
  // job's mutex must not wait for this one.
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<std::shared_ptr<Job>> queue;
  std::vector<std::thread> threads;
  std::vector<std::shared_ptr<Job>> running;
  bool stopping = false;

  void Start(std::shared_ptr<Job> job) {
    std::lock_guard<std::mutex> lock(mutex);
    queue.push_back(std::move(job));
    // A thread is added only when queued and running jobs outnumber the threads. One busy thread
    // and one new job give 1 < 2, so a second starts; one idle thread gives 1 < 1 and is reused.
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
        // Entered under the same lock that took it off the queue, so Stop finds the job and
        // Start's count does not miss it.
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
    // These limits apply to single connects, reads and writes. A server that trickles bytes is
    // caught by the deadline test in content_receiver, and a call that hangs anyway by Deliver.
    cli.set_connection_timeout(timeout);
    cli.set_read_timeout(timeout);
    cli.set_write_timeout(timeout);
    cli.set_keep_alive(false);
    cli.set_follow_location(false);
    // The library's own escaping would turn a query's "+" (a blank) into a plus sign; the target goes
    // as the caller wrote it, with only the bytes a request line cannot carry escaped.
    cli.set_url_encode(false);
    cli.enable_server_certificate_verification(true);
    if (!job.options.caFile.empty()) cli.set_ca_cert_path(job.options.caFile);
    {
      std::lock_guard<std::mutex> lock(job.mutex);
      // Checking and publishing under one lock leaves no gap: whoever gives the job up either sees
      // the client and stops it, or is seen here before anything is sent.
      if (job.abandoned) return;
      job.active = &cli;
    }
    httplib::Request req;
    req.method = job.method;
    req.path = RequestTarget(job.url.path);
    for (const auto& [k, v] : job.options.headers) req.set_header(k, v);
    if (job.method != "GET") {
      req.set_header("Content-Type", job.contentType);
      req.body = job.body;
    }
    bool overflow = false;
    bool late = false;
    req.content_receiver = [&](const char* data, std::size_t n, std::uint64_t, std::uint64_t) {
      // Returning false makes the library break off the transfer; the flag records why, since the
      // library's error would not tell.
      if (Clock::now() > job.deadline) return !(late = true);
      // Tested before appending, so the body never grows past the limit, and one of exactly
      // maxResponseBytes is accepted.
      if (out.body.size() + n > job.options.maxResponseBytes) return !(overflow = true);
      out.body.append(data, n);
      return true;
    };
    auto res = cli.send(req);
    {
      std::lock_guard<std::mutex> lock(job.mutex);
      // Cleared under the lock before cli goes out of scope, or Deliver or Stop could call stop on
      // a destroyed client.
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

  // Result and flag change under one lock, so Deliver sees both or neither. Send also uses this
  // for refused requests, before any worker knows the job.
  static void Finish(Job& job, HttpResponse out) {
    std::lock_guard<std::mutex> lock(job.mutex);
    if (job.abandoned) return;
    job.result = std::move(out);
    job.finished = true;
  }

  // Marks running jobs abandoned and stops their clients so blocked workers return. The joins come
  // after the lock is released, because each worker needs the mutex to leave Loop; joining under
  // it would deadlock.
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
  // Waits for the workers; requests still pending are then dropped with their callbacks uncalled.
  workers_->Stop();
}

HttpClient& HttpClient::Current() {
  return engine::Engine::Current().Service<HttpClient>();
}

std::size_t HttpClient::pending() const {
  return jobs_.size();
}

void HttpClient::Get(const std::string& url, HttpOptions options, Callback done) {
  Send("GET", url, "", "", std::move(options), std::move(done));
}

void HttpClient::Post(const std::string& url, std::string body, const std::string& contentType,
                      HttpOptions options, Callback done) {
  Send("POST", url, std::move(body), contentType, std::move(options), std::move(done));
}

void HttpClient::PostForm(const std::string& url, const HttpFields& fields, HttpOptions options,
                          Callback done) {
  Send("POST", url, FormEncode(fields), "application/x-www-form-urlencoded", std::move(options),
       std::move(done));
}

void HttpClient::Send(const char* method, const std::string& url, std::string body,
                      const std::string& contentType, HttpOptions options, Callback done) {
  auto job = std::make_shared<Job>();
  job->method = method;
  job->body = std::move(body);
  job->contentType = contentType;
  job->options = std::move(options);
  job->done = std::move(done);
  job->sentFrame = static_cast<std::uint64_t>(engine::Time::frameCount());
  const double timeout = std::max(0.001, job->options.timeoutSeconds);
  job->deadline =
      Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(timeout));
  // Joins jobs_ before any check, so a refused request also reaches its callback through Deliver
  // instead of inside this call.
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
  // Pages come after the URL rules and before the workers, so a served origin causes no network
  // traffic.
  if (AnswerFromPages(*job, method)) return;
  workers_->Start(job);
}

// ---- registered pages ------------------------------------------------------------------------------

bool HttpClient::ServePage(const std::string& url, HttpPage page) {
  const std::optional<HttpUrl> parsed = HttpUrl::Parse(url);
  if (!parsed) return false;
  const std::string key = parsed->Origin() + parsed->path;
  // second is true only for a new key. Replacing a page leaves the count alone, so it stays the
  // number of distinct pages on the origin.
  if (pages_.insert_or_assign(key, std::move(page)).second) ++servedOrigins_[parsed->Origin()];
  return true;
}

void HttpClient::RemovePage(const std::string& url) {
  const std::optional<HttpUrl> parsed = HttpUrl::Parse(url);
  if (!parsed || pages_.erase(parsed->Origin() + parsed->path) == 0) return;
  if (--servedOrigins_[parsed->Origin()] == 0) servedOrigins_.erase(parsed->Origin());
}

void HttpClient::ClearPages() {
  pages_.clear();
  servedOrigins_.clear();
}

bool HttpClient::AnswerFromPages(Job& job, const char* method) {
  const std::string origin = job.url.Origin();
  if (servedOrigins_.count(origin) == 0) return false;
  const std::string key = origin + job.url.path;
  // Recorded before the outcome is known, so 404s, failures and timeouts are listed too.
  served_.push_back({method, key, job.body});
  if (served_.size() > kServedHistory) served_.pop_front();
  HttpPage page;
  page.status = 404;
  page.body = "Not Found";
  // Copied, since the body is moved out below and the page must answer again.
  if (const auto it = pages_.find(key); it != pages_.end()) page = it->second;

  const double timeout = std::max(0.001, job.options.timeoutSeconds);
  const double wait = std::max(0.0, page.delaySeconds);
  HttpResponse out;
  if (wait > timeout) {
    out.error = NoAnswerWithin(job.options.timeoutSeconds);
    out.timedOut = true;
  } else if (!page.failure.empty()) {
    out.error = page.failure;
  } else if (page.body.size() > job.options.maxResponseBytes) {
    out.error = "the answer is over " + std::to_string(job.options.maxResponseBytes) + " bytes";
  } else {
    out.status = page.status;
    out.body = std::move(page.body);
  }
  job.fromPage = true;
  // A page slower than the timeout reports at the timeout: a delay of 30 with a timeout of 10
  // comes due after 10.
  job.pageDueRealTime = engine::Engine::Current().time().realTime + std::min(wait, timeout);
  job.result = std::move(out);
  return true;
}

void HttpClient::Deliver() {
  const auto frame = static_cast<std::uint64_t>(engine::Time::frameCount());
  const Clock::time_point now = Clock::now();
  const double realNow = engine::Engine::Current().time().realTime;
  const auto grace =
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kGraceSeconds));
  // Answers are gathered first and called back after the loop, because a callback that sends would
  // grow jobs_ and could invalidate the iterator.
  std::vector<std::pair<Callback, HttpResponse>> ready;
  for (auto it = jobs_.begin(); it != jobs_.end();) {
    Job& job = **it;
    bool deliver = false;
    HttpResponse response;
    if (job.sentFrame < frame && job.fromPage) {
      // Filled on this thread when it was sent; no worker touches it.
      if (realNow + 1e-9 >= job.pageDueRealTime) {
        response = std::move(job.result);
        deliver = true;
      }
    } else if (job.sentFrame < frame) {
      std::lock_guard<std::mutex> lock(job.mutex);
      if (job.finished) {
        response = std::move(job.result);
        deliver = true;
      } else if (now > job.deadline + grace) {
        // Reached once the deadline and grace are past, for example after 10.25 s for a 10 s
        // timeout. The worker may still be running; its shared pointer keeps the job alive after
        // jobs_ lets go.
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
