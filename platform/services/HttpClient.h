// The platform's one HTTP client: asynchronous requests whose answers reach the client's main thread
// in the Services phase of a later frame.
//
// Callers may rely on:
// - Every request (Get, Post, PostForm) gets exactly one callback, in the Services phase of a frame
//   after the one that sent it, also when it is refused before it leaves (a bad URL, plain http to
//   anything but loopback), cannot connect, or times out. No callback runs after the client is gone.
// - A request that has no whole answer within its timeout (wall-clock seconds, connecting included)
//   is reported as timed out, however the server behaves; it never hangs the main thread.
// - An answer body larger than maxResponseBytes is cut off and reported as an error, never held.
// - Any status is an answer (answered(), with its status and body); ok() is an answer of 2xx.
//   Redirects are not followed: a 3xx comes back as it is.
// - The URL's path and query are sent as written (a "+" stays a "+"); only bytes a request line
//   cannot carry (controls, blanks, bytes above 0x7E) are percent-escaped.
// - https verifies the server's certificate and host name against the system's trust store, or
//   against `caFile` when given. Plain http goes only to loopback (127.0.0.0/8, ::1, "localhost").
// - Requests run on a few worker threads of this client; at most kMaxWorkers are in flight at once,
//   the rest wait their turn (their timeout counts from when they were sent).
// - PostForm sends the fields in the given order as application/x-www-form-urlencoded, names and
//   values percent-encoded (FormEncode), so "&", "=" and "+" in a value arrive as typed.
//
// Registered pages (the embedded default of outside sites, headless and in tests):
// - ServePage(url, page) makes the client answer that URL itself, without the network; from then on
//   it answers every request to that URL's origin (scheme, host, port), an unregistered path with
//   404. The URL rules above still apply (a plain-http page must be on loopback).
// - A page answers after its delay, or fails with its failure text, on the engine's real clock; the
//   request's timeout counts on that clock too (a page slower than it is a timeout). Its body is
//   bounded like any other. servedRequests() lists the last kServedHistory requests the pages were
//   asked, oldest first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace services {

struct HttpResponse {
  int status = 0;  // the server's status; 0 when no answer came
  std::string body;
  std::string error;  // empty when an answer came; otherwise why none did
  bool timedOut = false;
  bool answered() const { return error.empty(); }
  bool ok() const { return answered() && status >= 200 && status < 300; }
};

struct HttpOptions {
  double timeoutSeconds = 10.0;
  std::size_t maxResponseBytes = 1u << 20;
  std::string caFile;  // trust this certificate (bundle) for https instead of the system's
  std::vector<std::pair<std::string, std::string>> headers;
};

// What a registered page answers.
struct HttpPage {
  int status = 200;
  std::string body;
  double delaySeconds = 0.0;  // engine real seconds before the answer (or the failure)
  std::string failure;        // when set: no answer, the request fails with this error

  static HttpPage Answer(std::string body, int status = 200, double delaySeconds = 0.0) {
    HttpPage p;
    p.status = status;
    p.body = std::move(body);
    p.delaySeconds = delaySeconds;
    return p;
  }
  static HttpPage Failure(std::string why, double delaySeconds = 0.0) {
    HttpPage p;
    p.failure = std::move(why);
    p.delaySeconds = delaySeconds;
    return p;
  }
};

// One request a registered page answered.
struct HttpServedRequest {
  std::string method;  // "GET" or "POST"
  std::string url;     // origin and path, as the pages key it: "https://host:443/path?query"
  std::string body;
};

using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpUrl {
  std::string scheme;  // "http" or "https"
  std::string host;    // without brackets for IPv6
  int port = 0;
  std::string path;  // starts with "/"
  // Accepts "scheme://host[:port][/path]", IPv6 hosts in brackets.
  static std::optional<HttpUrl> Parse(const std::string& url);
  std::string Origin() const;  // "scheme://host:port"
};

class HttpClient {
 public:
  static constexpr int kMaxWorkers = 4;
  static constexpr std::size_t kServedHistory = 256;
  using Callback = std::function<void(const HttpResponse&)>;

  HttpClient();  // the engine service: joins the current engine's Services phase
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  static HttpClient& Current();

  void Get(const std::string& url, HttpOptions options, Callback done);
  void Post(const std::string& url, std::string body, const std::string& contentType, HttpOptions options,
            Callback done);
  void PostForm(const std::string& url, const HttpFields& fields, HttpOptions options, Callback done);
  // Requests sent and not yet called back.
  std::size_t pending() const;

  static bool IsLoopbackHost(const std::string& host);
  // "a=1&b=x+y%26z": each name and value percent-encoded, a blank as "+"; letters, digits and
  // "*-._" stay as they are.
  static std::string FormEncode(const HttpFields& fields);
  static std::string FormEscape(const std::string& text);

  // ---- registered pages ----
  // `url` as a request would name it; false (nothing registered) when it is no http(s) URL.
  bool ServePage(const std::string& url, HttpPage page);
  void RemovePage(const std::string& url);
  void ClearPages();
  const std::deque<HttpServedRequest>& servedRequests() const { return served_; }

 private:
  struct Job;
  struct Workers;
  void Send(const char* method, const std::string& url, std::string body, const std::string& contentType,
            HttpOptions options, Callback done);
  bool AnswerFromPages(Job& job, const char* method);
  void Deliver();

  int hookId_ = 0;
  std::uint64_t frame_ = 0;
  std::vector<std::shared_ptr<Job>> jobs_;
  std::shared_ptr<Workers> workers_;
  std::map<std::string, HttpPage> pages_;     // by origin + path
  std::map<std::string, int> servedOrigins_;  // origin -> number of pages on it
  std::deque<HttpServedRequest> served_;
};

}  // namespace services
