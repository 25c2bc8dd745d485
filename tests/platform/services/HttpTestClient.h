// A client for tests of HTTP services: one engine and its HTTP client, with calls that send one
// request and step frames until its answer (at most 10 s of wall time).
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "platform/engine/Engine.h"
#include "platform/services/HttpClient.h"

namespace servicestest {

struct HttpTestClient {
  engine::Engine engine;
  services::HttpClient& http = services::HttpClient::Current();
  float frameSeconds = 1.f / 60.f;

  services::HttpResponse Await(const std::function<void(services::HttpClient::Callback)>& send) {
    std::optional<services::HttpResponse> got;
    send([&](const services::HttpResponse& r) { got = r; });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!got && std::chrono::steady_clock::now() < deadline) {
      engine.Step(frameSeconds);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(got) << "no callback within 10 s";
    return got.value_or(services::HttpResponse{});
  }
  services::HttpResponse Get(const std::string& url, services::HttpOptions options = {}) {
    return Await([&](services::HttpClient::Callback done) { http.Get(url, options, std::move(done)); });
  }
  services::HttpResponse PostForm(const std::string& url, const services::HttpFields& fields,
                                  services::HttpOptions options = {}) {
    return Await(
        [&](services::HttpClient::Callback done) { http.PostForm(url, fields, options, std::move(done)); });
  }
};

}  // namespace servicestest
