#include "devserver/DevServer.h"

#include <httplib.h>

#include <chrono>
#include <system_error>
#include <thread>

#include "devserver/Database.h"
#include "devserver/FileText.h"
#include "devserver/RequestLog.h"
#include "devserver/RewardApi.h"
#include "devserver/StateSchema.h"
#include "devserver/TestAdmin.h"

namespace devserver {
namespace {

constexpr const char* TEXT_TYPE = "text/plain; charset=utf-8";
constexpr const char* FAULT_BODY = "%%% not an answer %%%";
// A connection holds a worker thread for as long as it lasts, so slow or idle clients are cut off
// quickly: a short wait for each piece of the headers (and of the TLS handshake), a bounded time
// for a whole body, and enough threads that slow answers (a fault hook) do not starve the rest.
constexpr int THREADS = 128;
constexpr time_t READ_TIMEOUT_SECONDS = 1;
constexpr auto BODY_DEADLINE = std::chrono::seconds(10);

// The operation path of an API target ("/api/app/fc/PATH", any number of leading slashes: the
// game sends two), or none.
std::optional<std::string_view> ApiPath(std::string_view target) {
    constexpr std::string_view ROOT = "api/app/fc/";
    // For "//api/app/fc/user/start?x=1" the query is cut first, start becomes 2 and the result is
    // "user/start". The result is a view into target, so it lives only as long as the request.
    const std::string_view path = target.substr(0, target.find('?'));
    const auto start = path.find_first_not_of('/');
    // 0 means no leading slash; npos means the path is empty or nothing but slashes.
    if (start == 0 || start == std::string_view::npos) return std::nullopt;
    if (path.substr(start, ROOT.size()) != ROOT) return std::nullopt;
    return path.substr(start + ROOT.size());
}

}  // namespace

// A failed step returns its own error text, and nothing done before it is undone: a bad battle
// file still leaves the state folder and the database behind.
platform::Result<std::unique_ptr<DevServer>> DevServer::Create(const ServeOptions& options) {
    std::error_code error;
    std::filesystem::create_directories(options.stateDir, error);
    if (error)
        return platform::Error{"cannot make the state folder " + options.stateDir.string() + ": " +
                               error.message()};
    // It holds the CA key and the accounts: the owner's only.
    std::filesystem::permissions(options.stateDir, std::filesystem::perms::owner_all, error);

    auto tls = TlsCertificates::Ensure(options.stateDir);
    if (!tls) return platform::Error{tls.ErrorMessage()};

    auto db = Database::Open(options.stateDir / StateSchema::FILE_NAME);
    if (!db) return platform::Error{db.ErrorMessage()};
    try {
        StateSchema::Apply(**db);
    } catch (const DatabaseError& e) {
        return platform::Error{std::string("cannot set up the state file: ") + e.what()};
    }

    auto battle = BattleCatalogue::Load(options.battleFile);
    if (!battle) return platform::Error{battle.ErrorMessage()};
    if (const auto problem = ConfigDocument::Check(options.configFile); !problem.empty())
        return platform::Error{"configuration document: " + problem};
    auto cipher = WireCipher::Make(options.key, options.iv);
    if (!cipher) return platform::Error{"the cipher key must not be empty and the IV must be 16 bytes"};
    if (!std::filesystem::is_directory(options.songsDir, error))
        RequestLog::Note("warning: no song folder at " + options.songsDir.string() +
                         "; song requests will fail");

    return std::unique_ptr<DevServer>(new DevServer(options, std::move(tls.Value()), std::move(db.Value()),
                                                    std::move(battle.Value()), *cipher));
}

DevServer::DevServer(const ServeOptions& options, TlsFiles tls, std::unique_ptr<Database> db,
                     BattleCatalogue battle, WireCipher cipher)
    : _options(options),
      _tls(std::move(tls)),
      _db(std::move(db)),
      _accounts(*_db),
      _cashOuts(*_db),
      _random(options.seed),
      _battle(std::move(battle)),
      _cipher(cipher),
      _songs(options.songsDir),
      _config(options.configFile, options.encryptConfig ? std::optional<WireCipher>(cipher) : std::nullopt) {
    ServerContext context{*_db, _accounts, _cashOuts, _clock, _random, _options.economy, _battle};
    _api = std::make_unique<RewardApi>(context, cipher, _faults, options.quotedAnswers);
    if (options.testHooks)
        _testAdmin = std::make_unique<TestAdmin>(_faults, _clock, [this] { return _api->RobEveryAccount(); });
    for (const auto& fault : options.faults)
        _faults.Set(fault);

    _http = std::make_unique<httplib::SSLServer>(_tls.certFile.c_str(), _tls.keyFile.c_str());
    _http->new_task_queue = [] { return new httplib::ThreadPool(THREADS); };
    _http->set_keep_alive_timeout(2);
    _http->set_read_timeout(READ_TIMEOUT_SECONDS, 0);
    _http->set_payload_max_length(1 << 20);
    auto route = [this](const httplib::Request& request, httplib::Response& response) {
        Route(request, response);
    };
    _http->Get(R"([\s\S]*)", route);
    _http->Post(R"([\s\S]*)", [this](const httplib::Request& request, httplib::Response& response,
                                     const httplib::ContentReader& read) {
        // A POST that states no length and is not chunked has no body (as curl -X POST sends it);
        // asking the library for one would wait for the connection to close.
        if (!request.has_header("Content-Length") && !request.has_header("Transfer-Encoding")) {
            Route(request, response);
            return;
        }
        // The body is read here rather than by the library, so that a body that trickles in is
        // given up on after a bounded time.
        std::string body;
        const auto deadline = std::chrono::steady_clock::now() + BODY_DEADLINE;
        const bool whole = read([&](const char* data, size_t length) {
            body.append(data, length);
            return std::chrono::steady_clock::now() < deadline;
        });
        if (!whole) {
            response.status = 408;
            response.set_content("the request body came too slowly", TEXT_TYPE);
            return;
        }
        httplib::Request complete = request;
        complete.body = std::move(body);
        Route(complete, response);
    });
    _http->Delete(R"([\s\S]*)", route);
    _http->set_exception_handler(
        [](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
            response.status = 500;
            response.set_content("server error", TEXT_TYPE);
        });
}

// Stop() only asks Run() to end and does not wait for its return, so the thread in Run() must be
// joined before the object is destroyed.
DevServer::~DevServer() {
    Stop();
}

// Stores the port actually taken: with port 0 the system picks one, and Origin() gives a usable
// address only after this.
platform::Result<int> DevServer::Bind() {
    if (!_http->is_valid()) return platform::Error{"the TLS set-up failed (certificate or key unreadable)"};
    if (_options.port == 0) {
        const int port = _http->bind_to_any_port(_options.host);
        if (port <= 0) return platform::Error{"cannot listen on " + _options.host};
        _port = port;
    } else {
        if (!_http->bind_to_port(_options.host, _options.port))
            return platform::Error{"cannot listen on " + _options.host + ":" + std::to_string(_options.port) +
                                   " (in use?)"};
        _port = _options.port;
    }
    return _port;
}

void DevServer::Run() {
    // Raised before _stopRequested is read, while Stop() sets _stopRequested before it reads
    // _running. Whichever runs first, either Run() skips listening or Stop() waits for it;
    // swapping either pair could lose a stop.
    _running = true;
    if (!_stopRequested) _http->listen_after_bind();
    _running = false;
}

void DevServer::Stop() {
    _stopRequested = true;
    // Comes before the HTTP server is stopped, because its pool joins the workers, and one asleep
    // in a slow fault would hold Run() back for the rest of its delay.
    _faults.Shutdown();
    // The HTTP server ignores a stop before it has started listening: wait for that moment when
    // Run() is on its way, so a stop right after the start is never lost.
    while (_running && !_http->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    _http->stop();
}

std::string DevServer::Origin() const {
    return _options.Origin(_port);
}

std::string DevServer::SongsUrl() const {
    return Origin() + std::string(SongStore::BASE_PATH);
}

void DevServer::Route(const httplib::Request& request, httplib::Response& response) {
    const std::string_view target = request.target;
    if (_testAdmin && TestAdmin::Serves(target)) {
        auto answer = _testAdmin->Handle(request.method, target, request.body, request.remote_addr);
        response.status = answer.status;
        response.set_content(answer.body, TEXT_TYPE);
        RequestLog::Write("TEST_HOOK", std::nullopt,
                          std::to_string(answer.status) + " " + request.method + " " +
                              std::string(target.substr(0, target.find('?'))));
        return;
    }
    if (const auto path = ApiPath(target)) {
        if (request.method != "POST") {
            response.status = 405;
            response.set_content("the reward API takes POST", TEXT_TYPE);
            RequestLog::Write("API", std::nullopt, "405 " + request.method);
            return;
        }
        ApiRequest call;
        call.path = *path;
        call.body = request.body;
        if (request.has_header("token")) call.token = request.get_header_value("token");
        ApiReply reply = _api->Handle(call);
        // Handle() has already returned, so the delay holds back only the answer; whatever the
        // operation changed stays changed even if the client gives up meanwhile.
        if (reply.delayMs > 0) _faults.Sleep(reply.delayMs);
        response.status = reply.httpStatus;
        response.set_content(reply.body, TEXT_TYPE);
        RequestLog::Write(reply.operation, reply.accountId, reply.outcome);
        return;
    }
    if (request.method == "GET" && SongStore::Serves(target)) return ServeSongs(request, response);
    if (request.method == "GET" && ConfigDocument::Serves(target)) return ServeConfig(response);
    response.status = 404;
    response.set_content("not found", TEXT_TYPE);
    RequestLog::Write("-", std::nullopt,
                      "404 " + request.method + " " + std::string(target.substr(0, target.find('?'))));
}

void DevServer::ServeSongs(const httplib::Request& request, httplib::Response& response) {
    std::string outcome;
    if (AnswerFileFault(FaultHooks::SONGS_TARGET, response, outcome)) {
        RequestLog::Write(FaultHooks::SONGS_TARGET, std::nullopt, outcome);
        return;
    }
    const auto answer = _songs.Find(request.target);
    std::optional<std::string> content;
    // A 200 from Find() only names a file; reading it can still fail, and that case becomes a 500
    // below while other statuses pass through.
    if (answer.status == 200) content = ReadFileText(answer.file);
    if (content) {
        response.status = 200;
        response.set_content(std::move(*content), answer.contentType.c_str());
    } else {
        response.status = answer.status == 200 ? 500 : answer.status;
        response.set_content(response.status == 403 ? "outside the song folder" : "no such song file",
                             TEXT_TYPE);
    }
    // outcome is empty unless a slow fault ran, giving for example "(slow 50 ms) 200 " and then
    // the name.
    RequestLog::Write(FaultHooks::SONGS_TARGET, std::nullopt,
                      outcome + std::to_string(response.status) + " " + answer.name);
}

void DevServer::ServeConfig(httplib::Response& response) {
    std::string outcome;
    if (AnswerFileFault(FaultHooks::CONFIG_TARGET, response, outcome)) {
        RequestLog::Write(FaultHooks::CONFIG_TARGET, std::nullopt, outcome);
        return;
    }
    auto answer = _config.Serve();
    response.status = answer.status;
    response.set_content(std::move(answer.body), answer.contentType.c_str());
    RequestLog::Write(
        FaultHooks::CONFIG_TARGET, std::nullopt,
        outcome + std::to_string(answer.status) + (_config.Encrypted() ? " encrypted" : " plain"));
}

// Faults of the plain file answers: slow waits and then answers as usual (outcome notes it),
// the others answer in place of the file.
bool DevServer::AnswerFileFault(const char* target, httplib::Response& response, std::string& outcome) {
    // Take() uses up one count of the fault, even for a slow one that lets the file be served.
    const auto fault = _faults.Take(target);
    if (!fault) return false;
    switch (fault->kind) {
        case FaultKind::Slow:
            _faults.Sleep(fault->delayMs);
            // Records the configured delay, though the wait may have been cut short by a release
            // or a stop.
            outcome = "(slow " + std::to_string(fault->delayMs) + " ms) ";
            return false;
        case FaultKind::Garbage:
            response.status = 200;
            response.set_content(FAULT_BODY, TEXT_TYPE);
            break;
        case FaultKind::BadPadding:
            response.status = 200;
            response.set_content(_cipher.BadPaddingText(), TEXT_TYPE);
            break;
        case FaultKind::NotJson:
            response.status = 200;
            response.set_content("this is not JSON", TEXT_TYPE);
            break;
        case FaultKind::HttpStatus:
            response.status = fault->httpStatus;
            response.set_content("injected fault", TEXT_TYPE);
            break;
        case FaultKind::Code:
        case FaultKind::NoData:
            // These shape an API envelope; a plain file has none, so they fail the request.
            response.status = 500;
            response.set_content("injected fault", TEXT_TYPE);
            break;
    }
    outcome = "fault " + std::to_string(response.status);
    return true;
}

}  // namespace devserver
