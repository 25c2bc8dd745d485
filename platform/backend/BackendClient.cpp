#include "platform/backend/BackendClient.h"

#include "platform/backend/BackendProtocol.h"
#include "platform/engine/Engine.h"
#include "platform/services/HttpClient.h"

namespace backend {

namespace {

using Json = nlohmann::json;
using P = BackendProtocol;

std::string Dump(const Json& j) {
  return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const char* PermissionName(Permission p) {
  return p == Permission::Public ? "Public" : "Private";
}

template <class T, class F>
std::function<void(const Result<Json>&)> Typed(BackendClient::Callback<T> done, F convert) {
  return [done = std::move(done), convert](const Result<Json>& raw) {
    Result<T> out;
    out.error = raw.error;
    if (raw.ok()) {
      try {
        out.value = convert(*raw.value);
      } catch (const std::exception&) {
        out.error = BackendError(ErrorCode::UnknownError, "the backend's answer lacks a member");
      }
    }
    if (done) done(out);
  };
}

}  // namespace

const DataEntry* UserData::Find(const std::string& key) const {
  for (const DataEntry& e : entries) {
    if (e.key == key) return &e;
  }
  return nullptr;
}

BackendClient::BackendClient() {
  hookId_ = engine::Engine::Current().AddHook(engine::Phase::Services, [this] { Deliver(); });
}

BackendClient::~BackendClient() {
  *alive_ = false;
}

BackendClient& BackendClient::Current() {
  return engine::Engine::Current().Service<BackendClient>();
}

void BackendClient::UseEmbedded(LocalBackend* backend) {
  embedded_ = backend;
}

bool BackendClient::SetServerAddress(const std::string& address, std::string* error) {
  auto refuse = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  if (address.empty()) {
    serverUrl_.clear();
    return true;
  }
  std::string url = address;
  if (url.find("://") == std::string::npos) {
    const auto probe = services::HttpUrl::Parse("http://" + address);
    if (!probe) return refuse("'" + address + "' is not host:port");
    url = (services::HttpClient::IsLoopbackHost(probe->host) ? "http://" : "https://") + address;
  }
  const auto parsed = services::HttpUrl::Parse(url);
  if (!parsed || parsed->path != "/" || url.find(':', url.find("://") + 3) == std::string::npos)
    return refuse("'" + address + "' is not host:port");
  if (parsed->scheme == "http" && !services::HttpClient::IsLoopbackHost(parsed->host))
    return refuse("plain http is only for loopback; '" + parsed->host + "' needs https");
  serverUrl_ = parsed->Origin();
  return true;
}

void BackendClient::InjectFailure(const std::string& operation, ErrorCode code, int count, int after) {
  failures_.push_back({operation, code, count, after});
}

LocalBackend* BackendClient::Embedded() {
  if (embedded_) return embedded_;
  if (!own_ && !ownTried_) {
    ownTried_ = true;
    const std::string folder = engine::Application::persistentDataPath();
    std::string error;
    if (!folder.empty()) own_ = LocalBackend::OpenIn(folder, &error);
    if (!own_) {
      engine::Debug::LogError("backend: " + (folder.empty() ? std::string("no data folder") : error) +
                              "; this run's accounts live in memory only");
      own_ = std::make_unique<LocalBackend>();
    }
  }
  return own_.get();
}

void BackendClient::Queue(double due, std::uint64_t sentFrame, Raw result,
                          std::function<void(const Raw&)> done) {
  waiting_.push_back({due, sentFrame, std::move(result), std::move(done)});
}

void BackendClient::Deliver() {
  const engine::Engine& e = engine::Engine::Current();
  const double now = e.time().realTime;
  const std::uint64_t frame = e.time().frameCount;
  // Answers go out in the order they became due; new calls from callbacks wait for a later frame.
  std::vector<Waiting> ready;
  for (auto it = waiting_.begin(); it != waiting_.end();) {
    if (it->sentFrame < frame && it->due <= now + 1e-9) {
      ready.push_back(std::move(*it));
      it = waiting_.erase(it);
    } else {
      ++it;
    }
  }
  for (Waiting& w : ready) {
    if (w.done) w.done(w.result);
  }
}

BackendClient::Raw BackendClient::Decode(int status, const std::string& body) {
  Raw out;
  const Json j = Json::parse(body, nullptr, false);
  if (!j.is_object() || !j.contains("code") || !j["code"].is_number_integer()) {
    out.error = BackendError(ErrorCode::UnknownError,
                             "the backend's answer does not parse (status " + std::to_string(status) + ")");
    return out;
  }
  const auto code = j["code"].get<std::int64_t>();
  if (code == 0) {
    out.value = j.contains("data") ? j["data"] : Json::object();
    return out;
  }
  std::string message = j.contains("errorMessage") && j["errorMessage"].is_string()
                            ? j["errorMessage"].get<std::string>()
                            : std::string();
  out.error = BackendError(static_cast<std::int32_t>(code), std::move(message));
  return out;
}

void BackendClient::Call(const std::string& operation, Json body, bool needsSession,
                         std::function<void(const Raw&)> done) {
  const engine::Engine& e = engine::Engine::Current();
  const double due = e.time().realTime + delay_;
  const std::uint64_t sentFrame = e.time().frameCount;
  calls_.push_back(operation);

  // A session that expired on the backend ends this client's login.
  auto finish = [this, alive = std::weak_ptr<bool>(alive_), done = std::move(done)](const Raw& r) {
    auto a = alive.lock();
    if (!a || !*a) return;
    if (r.error.is(ErrorCode::NotAuthenticated)) login_.reset();
    if (done) done(r);
  };

  for (Failure& f : failures_) {
    if (f.count <= 0 || (!f.operation.empty() && f.operation != operation)) continue;
    if (f.after > 0) {
      --f.after;
      break;
    }
    --f.count;
    Raw r;
    r.error = BackendError(f.code, "injected failure");
    Queue(due, sentFrame, std::move(r), std::move(finish));
    return;
  }
  if (needsSession && !login_) {
    Raw r;
    r.error = BackendError(ErrorCode::NotAuthenticated, "not logged in");
    Queue(due, sentFrame, std::move(r), std::move(finish));
    return;
  }
  const std::string session = needsSession ? login_->sessionToken : std::string();
  if (serverUrl_.empty()) {
    // The embedded backend handles the request now; its answer waits for a later frame like any other.
    BackendReply reply = Embedded()->Handle(operation, session, Dump(body));
    Queue(due, sentFrame, Decode(reply.status, reply.body), std::move(finish));
    return;
  }
  services::HttpOptions options;
  options.timeoutSeconds = timeout_;
  options.maxResponseBytes = BackendService::kMaxBodyBytes;
  options.caFile = caFile_;
  if (!session.empty()) options.headers.emplace_back("Authorization", "Bearer " + session);
  ++inFlight_;
  services::HttpClient::Current().Post(
      serverUrl_ + P::kPathPrefix + operation, Dump(body), "application/json", std::move(options),
      [this, alive = std::weak_ptr<bool>(alive_), due, sentFrame,
       finish = std::move(finish)](const services::HttpResponse& response) mutable {
        auto a = alive.lock();
        if (!a || !*a) return;
        --inFlight_;
        Raw r;
        if (!response.answered()) {
          r.error = BackendError(ErrorCode::ConnectionError, response.error);
        } else {
          r = Decode(response.status, response.body);
        }
        // Already in the Services phase of a later frame: answer now unless the test delay holds it.
        if (engine::Engine::Current().time().realTime + 1e-9 >= due) {
          finish(r);
        } else {
          Queue(due, sentFrame, std::move(r), std::move(finish));
        }
      });
}

void BackendClient::LoginCall(const std::string& operation, Json body, Callback<LoginResult> done) {
  Call(operation, std::move(body), false,
       Typed<LoginResult>(
           [this, done = std::move(done)](const Result<LoginResult>& r) {
             if (r.ok()) login_ = *r.value;
             if (done) done(r);
           },
           [](const Json& d) {
             return LoginResult{d.at("sessionToken").get<std::string>(), d.at("entityId").get<std::string>(),
                                d.at("playerId").get<std::string>(), d.value("newlyCreated", false)};
           }));
}

void BackendClient::ForgetAllCredentials() {
  if (!login_) return;
  Call(P::Logout, Json::object(), true, nullptr);
  login_.reset();
}

void BackendClient::RegisterUser(const std::string& username, const std::string& password,
                                 bool requireBothUsernameAndEmail, Callback<LoginResult> done) {
  LoginCall(P::RegisterUser,
            {{"username", username},
             {"password", password},
             {"requireBothUsernameAndEmail", requireBothUsernameAndEmail}},
            std::move(done));
}

void BackendClient::LoginWithUsername(const std::string& username, const std::string& password,
                                      Callback<LoginResult> done) {
  LoginCall(P::LoginWithUsername, {{"username", username}, {"password", password}}, std::move(done));
}

void BackendClient::LoginWithSocialToken(const std::string& accessToken, bool createAccount,
                                         Callback<LoginResult> done) {
  LoginCall(P::LoginWithSocialToken, {{"accessToken", accessToken}, {"createAccount", createAccount}},
            std::move(done));
}

void BackendClient::GetAccountInfo(const std::string& displayName, Callback<AccountInfo> done) {
  Call(P::GetAccountInfo, {{"displayName", displayName}}, true,
       Typed<AccountInfo>(std::move(done), [](const Json& d) {
         return AccountInfo{d.at("playerId").get<std::string>(), d.at("displayName").get<std::string>()};
       }));
}

void BackendClient::UpdateDisplayName(const std::string& displayName, Callback<std::string> done) {
  Call(P::UpdateDisplayName, {{"displayName", displayName}}, true,
       Typed<std::string>(std::move(done),
                          [](const Json& d) { return d.at("displayName").get<std::string>(); }));
}

void BackendClient::GetUserData(const std::optional<std::string>& playerId,
                                const std::vector<std::string>& keys, Callback<UserData> done) {
  Json body = {{"keys", keys}};
  if (playerId) body["playerId"] = *playerId;
  Call(P::GetUserData, std::move(body), true, Typed<UserData>(std::move(done), [](const Json& d) {
         UserData out;
         out.playerId = d.at("playerId").get<std::string>();
         for (const Json& e : d.at("data")) {
           out.entries.push_back(
               {e.at("key").get<std::string>(), e.at("value").get<std::string>(),
                e.value("permission", "Private") == "Public" ? Permission::Public : Permission::Private});
         }
         return out;
       }));
}

void BackendClient::UpdateUserData(const std::vector<DataEntry>& entries, Callback<Done> done) {
  Json data = Json::array();
  for (const DataEntry& e : entries)
    data.push_back({{"key", e.key}, {"value", e.value}, {"permission", PermissionName(e.permission)}});
  Call(P::UpdateUserData, {{"data", std::move(data)}}, true,
       Typed<Done>(std::move(done), [](const Json&) { return Done{}; }));
}

void BackendClient::AddVirtualCurrency(const std::string& currency, std::int64_t amount,
                                       Callback<std::int64_t> done) {
  Call(P::AddUserVirtualCurrency, {{"currency", currency}, {"amount", amount}}, true,
       Typed<std::int64_t>(std::move(done),
                           [](const Json& d) { return d.at("balance").get<std::int64_t>(); }));
}

void BackendClient::SubtractVirtualCurrency(const std::string& currency, std::int64_t amount,
                                            Callback<std::int64_t> done) {
  Call(P::SubtractUserVirtualCurrency, {{"currency", currency}, {"amount", amount}}, true,
       Typed<std::int64_t>(std::move(done),
                           [](const Json& d) { return d.at("balance").get<std::int64_t>(); }));
}

void BackendClient::GetVirtualCurrency(Callback<std::map<std::string, std::int64_t>> done) {
  Call(P::GetUserVirtualCurrency, Json::object(), true,
       Typed<std::map<std::string, std::int64_t>>(std::move(done), [](const Json& d) {
         std::map<std::string, std::int64_t> out;
         for (auto it = d.at("balances").begin(); it != d.at("balances").end(); ++it)
           out[it.key()] = it.value().get<std::int64_t>();
         return out;
       }));
}

}  // namespace backend
