/*
 * Runs HTTP requests through libcurl on one worker thread and brings each result back to the frame
 * thread. send() wraps the request in a response and queues it; on the worker, runJob() has
 * perform() fill that response, then schedules the callback, the release and the count update for
 * the frame thread. The worker is done with the response before handing it over, so its fields
 * need no lock.
 */
#include "engine/network/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>

#include "engine/base/Log.h"
#include "engine/platform/Director.h"
#include "engine/platform/Scheduler.h"

namespace eng {

namespace {
// Aborts a transfer in flight when the client shuts down, so quitting the
// game never waits for a slow server's time-out.
int abortOnShutdown(void* clientp, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  // A non-zero result tells libcurl to abort the transfer.
  return static_cast<const std::atomic<bool>*>(clientp)->load() ? 1 : 0;
}

struct ReplyBody {
  std::vector<char>* data;
  bool tooLong = false;
};

// Keeps the body up to the cap; past it, returning less than was handed
// over makes libcurl end the transfer, so memory stays bounded whatever a
// server sends.
size_t collect(char* ptr, size_t size, size_t nmemb, void* userdata) {
  auto* body = static_cast<ReplyBody*>(userdata);
  const size_t n = size * nmemb;
  // The kept size never exceeds the cap, so the subtraction cannot wrap. With 65000 of 65536 bytes
  // kept, 536 more fit and 537 end the transfer.
  if (n > HttpClient::kMaxReplyBytes - body->data->size()) {
    body->tooLong = true;
    return 0;
  }
  body->data->insert(body->data->end(), ptr, ptr + n);
  return n;
}
}  // namespace

HttpClient* HttpClient::getInstance() {
  static HttpClient client;
  return &client;
}

HttpClient::~HttpClient() {
  // Must be set before stop(), which joins the worker: the running transfer then aborts instead of
  // holding up the join.
  _shuttingDown = true;
  _worker.stop();
}

void HttpClient::send(HttpRequest* request) {
  if (!request) return;
  // A function-local static, so libcurl's global setup runs once, before the first job is queued.
  static const bool curlReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  (void)curlReady;
  // The reference held from here on is the one the frame-thread function in runJob() releases.
  auto* response = new (std::nothrow) HttpResponse(request);
  if (!response) return;
  {
    // Counted before the push, so the matching decrement cannot come first.
    std::lock_guard<std::mutex> lock(_mutex);
    ++_inFlight;
  }
  // A request's own time-out bounds the whole of it, connecting included.
  const int total = request->getTimeout() > 0 ? request->getTimeout() : _readTimeout;
  // With the default 10 and 30 seconds, a request time-out of 5 gives connect 5 and total 5, 20
  // gives 10 and 20, and 0 gives 10 and 30.
  const int connect = request->getTimeout() > 0 ? std::min(_connectTimeout, total) : _connectTimeout;
  _worker.push({response, connect, total});
}

void HttpClient::perform(HttpResponse* response, int connectTimeout, int readTimeout) {
  HttpRequest* req = response->getHttpRequest();
  if (req->getUrl().empty()) {
    response->_error = "no address to send the request to";
    return;
  }
  CURL* curl = curl_easy_init();
  if (!curl) {
    response->_error = "the HTTP library could not start a request";
    return;
  }
  char errbuf[CURL_ERROR_SIZE] = {0};
  curl_easy_setopt(curl, CURLOPT_URL, req->getUrl().c_str());
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(connectTimeout));
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(readTimeout));
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);
  ReplyBody body{response->getResponseData()};
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
  // libcurl calls the progress function only when NOPROGRESS is 0, so the shutdown abort depends
  // on this line.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, abortOnShutdown);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &_shuttingDown);
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  curl_slist* headers = nullptr;
  for (const std::string& h : req->getHeaders()) headers = curl_slist_append(headers, h.c_str());
  if (headers) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  if (req->getRequestType() == HttpRequest::Type::POST) {
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    // The size must be set before COPYPOSTFIELDS, which copies that many bytes at once; without it
    // libcurl would look for a terminating zero that the vector does not have.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(req->getRequestData().size()));
    curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, req->getRequestData().empty() ? "" : req->getRequestData().data());
  }
  const CURLcode rc = curl_easy_perform(curl);
  long code = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
  response->_code = code;
  // Tested before rc, because the refused write also makes rc an error and its general text would
  // hide the real reason.
  if (body.tooLong) {
    response->_data.clear();
    response->_error = "the reply is longer than " + std::to_string(kMaxReplyBytes) + " bytes; dropped";
  } else if (rc != CURLE_OK) {
    response->_timedOut = rc == CURLE_OPERATION_TIMEDOUT;
    response->_error = errbuf[0] ? errbuf : curl_easy_strerror(rc);
  } else if (code < 200 || code >= 300) {
    response->_error = "the server answered with status " + std::to_string(code);
  } else {
    response->_succeed = true;
  }
  // libcurl does not copy the header list, so it is freed only after the transfer.
  if (headers) curl_slist_free_all(headers);
  curl_easy_cleanup(curl);
}

void HttpClient::runJob(Job& job) {
  perform(job.response, job.connectTimeout, job.readTimeout);
  HttpResponse* response = job.response;
  Director::getInstance()->getScheduler()->performFunctionInFrameThread([this, response] {
    if (!response->isSucceed()) {
      logTagged(LogLevel::Info, "http", "request %s (%s) failed: %s", response->getHttpRequest()->getTag().c_str(),
                response->getHttpRequest()->getUrl().c_str(), response->getErrorBuffer());
    }
    const HttpRequest::Callback cb = response->getHttpRequest()->getCallback();
    if (cb) cb(this, response);
    response->release();
    // Locked only after the callback has returned, so the callback can itself call send() or
    // pending(), which take the same mutex; it still counts as pending meanwhile.
    std::lock_guard<std::mutex> lock(_mutex);
    --_inFlight;
  });
}

std::size_t HttpClient::pending() const {
  std::lock_guard<std::mutex> lock(_mutex);
  return _inFlight;
}

void HttpClient::waitForWorkerIdle() { _worker.waitIdle(); }

}  // namespace eng
