#pragma once
// What every request meets before its endpoint: its size, its pace, and where it comes from.
#include <atomic>

#include <httplib.h>

namespace server {

constexpr std::size_t kMaxBodyBytes = 4u << 20;  // an online run's recording fits many times
constexpr int kWorkerThreads = 64;               // the cap on connections served at once

// Bodies over the cap get 413, slow readers and writers time out, exceptions answer a fixed 500,
// and a request naming another host (Host, Origin) gets 403, so a web page in a browser cannot
// post to the server. port is read per request: it is known only once the server is bound.
void guard(httplib::Server& http, const std::atomic<int>& port);

}  // namespace server
