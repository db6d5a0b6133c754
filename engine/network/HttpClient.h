#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/WorkerQueue.h"

namespace eng {

class HttpClient;
class HttpResponse;

class HttpRequest : public Ref {
 public:
  enum class Type { GET, POST };
  using Callback = std::function<void(HttpClient*, HttpResponse*)>;

  static HttpRequest* create() { return createAutoreleased<HttpRequest>(); }
  bool init() { return true; }

  void setUrl(const std::string& url) { _url = url; }
  const std::string& getUrl() const { return _url; }
  void setRequestType(Type t) { _type = t; }
  Type getRequestType() const { return _type; }
  void setRequestData(const char* data, std::size_t len) { _data.assign(data, data + len); }
  const std::vector<char>& getRequestData() const { return _data; }
  void setTag(const std::string& tag) { _tag = tag; }
  const std::string& getTag() const { return _tag; }
  void setHeaders(const std::vector<std::string>& headers) { _headers = headers; }
  const std::vector<std::string>& getHeaders() const { return _headers; }
  void setResponseCallback(Callback cb) { _callback = std::move(cb); }
  const Callback& getCallback() const { return _callback; }
  // Seconds the whole request may take (connecting included); 0 leaves the
  // client's time-outs.
  void setTimeout(int seconds) { _timeout = seconds; }
  int getTimeout() const { return _timeout; }

 private:
  std::string _url, _tag;
  int _timeout = 0;
  Type _type = Type::GET;
  std::vector<char> _data;
  std::vector<std::string> _headers;
  Callback _callback;
};

class HttpResponse : public Ref {
 public:
  explicit HttpResponse(HttpRequest* request) : _request(request) {}

  HttpRequest* getHttpRequest() const { return _request.get(); }
  // True when a reply arrived with a 2xx status; a time-out, a refused
  // connection or any other status is a failure with a reason in the error
  // buffer.
  bool isSucceed() const { return _succeed; }
  std::vector<char>* getResponseData() { return &_data; }
  std::string getResponseDataString() const { return std::string(_data.begin(), _data.end()); }
  long getResponseCode() const { return _code; }
  const char* getErrorBuffer() const { return _error.c_str(); }
  bool isTimedOut() const { return _timedOut; }

 private:
  friend class HttpClient;
  RefPtr<HttpRequest> _request;
  bool _succeed = false;
  bool _timedOut = false;
  long _code = 0;
  std::vector<char> _data;
  std::string _error;
};

// Sends requests one after another on a worker thread through libcurl (no
// signals, so it is safe off the main thread) with a connect and a total
// time-out on every request.  Every request ends: its callback runs exactly
// once, on the frame thread at the start of a later frame, with a reply, a
// failure or a time-out, never inside send().  A reply body is kept only up
// to kMaxReplyBytes: a longer one ends the transfer as a failed request.
class HttpClient {
 public:
  // The replies the game reads are a few bytes; nothing it asks for comes
  // near this.
  static constexpr std::size_t kMaxReplyBytes = 64 * 1024;

  static HttpClient* getInstance();
  ~HttpClient();

  void send(HttpRequest* request);
  void setTimeoutForConnect(int seconds) { _connectTimeout = seconds; }
  int getTimeoutForConnect() const { return _connectTimeout; }
  void setTimeoutForRead(int seconds) { _readTimeout = seconds; }
  int getTimeoutForRead() const { return _readTimeout; }

  // Requests sent whose callback has not yet run.
  std::size_t pending() const;
  // Blocks until the worker has finished every request sent so far (their
  // callbacks still wait for the next frame).
  void waitForWorkerIdle();

 private:
  HttpClient() = default;
  void perform(HttpResponse* response, int connectTimeout, int readTimeout);

  struct Job {
    HttpResponse* response;  // retained until its callback has run
    int connectTimeout, readTimeout;
  };
  // On the worker thread: performs the request and hands its response to
  // the frame thread.
  void runJob(Job& job);

  mutable std::mutex _mutex;  // guards _inFlight
  std::size_t _inFlight = 0;  // sent, callback not yet run
  std::atomic<bool> _shuttingDown{false};
  WorkerQueue<Job> _worker{[this](Job& job) { runJob(job); }};
  int _connectTimeout = 10, _readTimeout = 30;
};

}  // namespace eng
