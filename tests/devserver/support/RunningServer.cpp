/*
 * Starts a dev server on its own thread and talks to it over verified HTTPS. The constructor
 * creates and binds the server before the thread runs it, and the destructor stops it before
 * joining. Call encrypts a record, posts it and hands the result to Decode, which fills an
 * Envelope as far as the answer can be read; Login builds on Call, while Get and Hook return the
 * plain HTTP result.
 */
#include "devserver/support/RunningServer.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <stdexcept>

namespace devtest {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "devserver-test-XXXXXX").string();
    // mkdtemp overwrites the X characters in place, so pattern holds the real folder name only
    // after this call.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    _path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code error;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(_path, error);
}

devserver::ServeOptions TestOptions(const std::filesystem::path& stateDir) {
    devserver::ServeOptions options;
    options.stateDir = stateDir;
    options.port = 0;
    options.seed = 7;
    options.testHooks = true;
    options.configFile = std::filesystem::path(LYRICANTO_DEVSERVER_DATA_DIR) / "android_config.json";
    options.battleFile = std::filesystem::path(LYRICANTO_DEVSERVER_DATA_DIR) / "battle.json";
    options.songsDir = LYRICANTO_DEVSERVER_SONGS_DIR;
    return options;
}

RunningServer::RunningServer(devserver::ServeOptions options) : _options(std::move(options)) {
    auto server = devserver::DevServer::Create(_options);
    if (!server) throw std::runtime_error("server: " + server.ErrorMessage());
    _server = std::move(server.Value());
    // Port 0 lets the system pick a free port, so the number clients need is known only from
    // Bind's result. Binding before the thread starts also means a failure can throw here with no
    // thread left to join.
    auto port = _server->Bind();
    if (!port) throw std::runtime_error("bind: " + port.ErrorMessage());
    _port = *port;
    _cipher = devserver::WireCipher::Make(_options.key, _options.iv);
    _thread = std::thread([this] { _server->Run(); });
}

RunningServer::~RunningServer() {
    // Stop comes first because join waits for Run to return.
    _server->Stop();
    _thread.join();
}

std::unique_ptr<httplib::SSLClient> RunningServer::Client() const {
    auto client = std::make_unique<httplib::SSLClient>("127.0.0.1", _port);
    client->set_ca_cert_path(_server->Tls().caFile.string());
    client->enable_server_certificate_verification(true);
    client->set_url_encode(false);  // targets go on the wire exactly as the tests write them
    client->set_connection_timeout(5);
    client->set_read_timeout(60);
    return client;
}

Envelope RunningServer::Call(std::string_view path, const nlohmann::json& record,
                             const std::optional<std::string>& token) {
    // Without a token the header is left out altogether; an empty token is still sent, as an empty
    // header.
    httplib::Headers headers = {{"User-Agent", "Android Client"}, {"salt", ""}};
    if (token) headers.emplace("token", *token);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    const std::string target = "//api/app/fc/" + std::string(path) + "?" + std::to_string(ms);
    auto client = Client();
    return Decode(
        client->Post(target, headers, _cipher->Encrypt(record.dump()), "application/json;charset=utf-8"));
}

// Each early return leaves the later fields at their defaults: httpStatus 0 means no HTTP answer
// came, and a status with decoded false means the body was not an encrypted JSON object.
Envelope RunningServer::Decode(const httplib::Result& result) const {
    Envelope envelope;
    if (!result) return envelope;
    envelope.httpStatus = result->status;
    envelope.body = result->body;
    // The game removes every double quote before decrypting.
    std::string text = result->body;
    std::erase(text, '"');
    const auto plain = _cipher->Decrypt(text);
    if (!plain) return envelope;
    // With exceptions off, bad JSON gives a discarded value, which the is_object check turns away
    // together with arrays and plain values.
    const auto json = nlohmann::json::parse(*plain, nullptr, false);
    if (!json.is_object()) return envelope;
    envelope.decoded = true;
    envelope.code = json.value("code", 0);
    envelope.msg = json.value("msg", "");
    // A "data" key holding null still counts as present, which the data field alone could not
    // show.
    envelope.hasData = json.contains("data");
    if (envelope.hasData) envelope.data = json.at("data");
    return envelope;
}

std::string RunningServer::Login(const std::string& uuid) {
    const Envelope answer = Call("user/start", {{"location", "CN"},
                                                {"macAddress", ""},
                                                {"uuid", uuid},
                                                {"advertisingId", "device-" + uuid},
                                                {"product", 1},
                                                {"version", 100}});
    // An answer that could not be decoded has code 0, so it ends here too, with an empty message.
    if (answer.code != 200) throw std::runtime_error("login failed: " + answer.msg);
    return answer.data.at("token").get<std::string>();
}

httplib::Result RunningServer::Get(const std::string& target) {
    return Client()->Get(target);
}

httplib::Result RunningServer::Hook(const std::string& method, const std::string& what,
                                    const std::string& body) {
    auto client = Client();
    const std::string target = "/__test/" + what;
    // The body is used only for posts, and a method other than "DELETE" is sent as a POST.
    if (method == "DELETE") return client->Delete(target);
    return client->Post(target, body, "text/plain");
}

}  // namespace devtest
