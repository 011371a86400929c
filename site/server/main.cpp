// samvidra-site: the maker's web site of Samvidra, served from a folder of pages, keeping the
// forms it receives.
//
//   samvidra-site --root DIR --db FILE [--mount /PATH/=DIR ...] [--host 127.0.0.1] [--port 8642]
//
// Each --mount shows a further folder under an address of its own (the fonts the build gathers
// under /fonts/, the program's recordings under /samvidra/sounds/).
// With --port 0 it takes any free port. It prints the address it listens on to standard output,
// one line per request to standard error (address, method, path, status, length, user agent), and
// stops cleanly on SIGINT and SIGTERM, also on one that comes while it is starting.

#include "content_root.h"
#include "file_answer.h"
#include "form_decoding.h"
#include "post_store.h"
#include "site_http_server.h"

#include <atomic>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <strings.h>
#include <thread>
#include <utility>
#include <vector>

namespace {

// The scripts that take forms: the feedback form and the usage report.
const std::set<std::string> formScripts = {"/metrika/samvidra/feedback.php",
                                           "/metrika/samvidra/stat.php"};
// Counted after any transfer coding is undone: a feedback message of several thousand Cyrillic
// letters, each six bytes once percent-encoded, fits.
constexpr size_t maxFormBytes = 64 * 1024;

struct Options
{
    std::string root;
    std::string db;
    std::vector<std::pair<std::string, std::string>> mounts; // address, folder
    std::string host = "127.0.0.1";
    int port = 8642;
};

[[noreturn]] void usage(const char *problem)
{
    if (problem)
        std::fprintf(stderr, "samvidra-site: %s\n", problem);
    std::fprintf(stderr, "Использование: samvidra-site --root ПАПКА --db ФАЙЛ [--mount /АДРЕС/=ПАПКА ...] "
                         "[--host 127.0.0.1] [--port 8642]\n");
    std::exit(problem ? 2 : 0);
}

Options parse(int argc, char *argv[])
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--help" || argument == "-h")
            usage(nullptr);
        if (i + 1 >= argc)
            usage(("после " + argument + " нужно значение").c_str());
        const std::string value = argv[++i];
        if (argument == "--root")
            options.root = value;
        else if (argument == "--db")
            options.db = value;
        else if (argument == "--mount") {
            const size_t equals = value.find('=');
            if (equals == std::string::npos)
                usage(("--mount ждёт /АДРЕС/=ПАПКА, а не «" + value + "»").c_str());
            options.mounts.emplace_back(value.substr(0, equals), value.substr(equals + 1));
        } else if (argument == "--host")
            options.host = value;
        else if (argument == "--port") {
            char *end = nullptr;
            const long port = std::strtol(value.c_str(), &end, 10);
            if (*end != '\0' || port < 0 || port > 65535)
                usage(("неверный порт «" + value + "»").c_str());
            options.port = static_cast<int>(port);
        } else {
            usage(("неизвестный параметр «" + argument + "»").c_str());
        }
    }
    if (options.root.empty() || options.db.empty())
        usage("нужны --root и --db");
    return options;
}

void answerText(httplib::Response &res, int status, const std::string &text)
{
    res.status = status;
    res.set_content(text + "\n", "text/plain; charset=utf-8");
}

// The length of the UTF-8 character at text[at], or 0 when the bytes there are not one.
size_t utf8Length(const std::string &text, size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    const size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                        : lead >= 0xE0 && lead <= 0xEF ? 3
                        : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                       : 0;
    if (length == 0 || at + length > text.size())
        return 0;
    for (size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(text[at + k]) & 0xC0) != 0x80)
            return 0;
    }
    return length;
}

// Text from a request as it goes into the log: control characters (C1 ones included), bytes that
// are not UTF-8 and the backslash are written \xHH, so that a path can neither break the log's
// line nor drive the terminal that shows it.
std::string forLog(const std::string &text)
{
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        const size_t length = c >= 0x80 ? utf8Length(text, i) : 0;
        const bool c1Control = length == 2 && c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
        if (length > 0 && !c1Control) {
            out.append(text, i, length);
            i += length;
            continue;
        }
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
        out += escaped;
        ++i;
    }
    return out;
}

// A header's text as it goes into the log: in double quotes, escaped as forLog escapes, with its
// own double quotes written \x22 so that the field ends where the quotes do; "-" when the request
// has no such header.
std::string quotedForLog(const httplib::Request &req, const char *header)
{
    if (!req.has_header(header))
        return "-";
    std::string out = "\"";
    for (const char c : forLog(req.get_header_value(header)))
        out += c == '"' ? std::string("\\x22") : std::string(1, c);
    return out + "\"";
}

std::optional<size_t> contentLengthOf(const httplib::Request &req)
{
    const std::string text = req.get_header_value("Content-Length");
    size_t length = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return length;
}

struct Refusal
{
    int status;
    const char *text;
};

// Why a post is refused before its body is read, if it is.
std::optional<Refusal> refusalOfPost(const httplib::Request &req)
{
    if (!formScripts.count(req.path))
        return Refusal{404, "Здесь формы не принимаются."};
    const std::string type = req.get_header_value("Content-Type");
    if (!type.empty() && type.rfind("application/x-www-form-urlencoded", 0) != 0)
        return Refusal{400, "Ожидается форма application/x-www-form-urlencoded."};
    const std::string encoding = req.get_header_value("Content-Encoding");
    if (!encoding.empty() && strcasecmp(encoding.c_str(), "identity") != 0)
        return Refusal{415, "Сжатые формы не принимаются."};
    // Two ways of giving the length, or two lengths, could be read differently on the way.
    const size_t codings = req.get_header_value_count("Transfer-Encoding");
    const size_t lengths = req.get_header_value_count("Content-Length");
    if (codings > 1 || lengths > 1 || (codings == 1 && lengths == 1)
        || (codings == 1 && strcasecmp(req.get_header_value("Transfer-Encoding").c_str(), "chunked") != 0))
        return Refusal{400, "Длина формы указана неверно."};
    if (codings == 0) {
        if (lengths == 0)
            return Refusal{411, "Нужна длина формы (Content-Length)."};
        const std::optional<size_t> length = contentLengthOf(req);
        if (!length)
            return Refusal{400, "Длина формы указана неверно."};
        if (*length > maxFormBytes)
            return Refusal{413, "Форма длиннее 64 КБ."};
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char *argv[])
{
    // SIGINT and SIGTERM are taken by one thread, which stops the server; every other thread,
    // the server's included, has them blocked. Blocked from the first moment, a signal sent while
    // the server is starting waits for that thread instead of being lost.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const Options options = parse(argc, argv);
    SiteContent root(options.root);
    if (!root.valid()) {
        std::fprintf(stderr, "samvidra-site: папка страниц «%s» не найдена\n", options.root.c_str());
        return 2;
    }
    for (const auto &[path, folder] : options.mounts) {
        std::string problem;
        if (!root.mount(path, folder, &problem)) {
            std::fprintf(stderr, "samvidra-site: --mount %s=%s: %s\n", path.c_str(), folder.c_str(), problem.c_str());
            return 2;
        }
    }
    PostStore store;
    std::string error;
    if (!store.open(options.db, &error)) {
        std::fprintf(stderr, "samvidra-site: не открывается файл форм «%s»: %s\n", options.db.c_str(), error.c_str());
        return 1;
    }

    SiteHttpServer server;
    // Without port sharing, so that a second copy on a busy port fails instead of splitting the
    // requests with the first.
    server.set_socket_options([](socket_t sock) {
        const int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    server.set_payload_max_length(maxFormBytes);
    server.set_logger([](const httplib::Request &req, const httplib::Response &res) {
        const std::string length = res.get_header_value("Content-Length");
        // A request refused in its head has no address yet.
        std::fprintf(stderr, "%s %s %s %d %s %s\n", req.remote_addr.empty() ? "-" : req.remote_addr.c_str(),
                     forLog(req.method).c_str(), forLog(req.path).c_str(), res.status,
                     length.empty() ? "0" : length.c_str(), quotedForLog(req, "User-Agent").c_str());
    });

    // Everything that is not a page or a form is refused before its body is read.
    server.set_pre_routing_handler([](const httplib::Request &req, httplib::Response &res) {
        if (req.method == "GET" || req.method == "HEAD")
            return httplib::Server::HandlerResponse::Unhandled;
        std::optional<Refusal> refusal = req.method == "POST"
            ? refusalOfPost(req)
            : Refusal{405, "Сайт отвечает только на GET, HEAD и POST."};
        if (!refusal)
            return httplib::Server::HandlerResponse::Unhandled;
        if (refusal->status == 405)
            res.set_header("Allow", "GET, HEAD, POST");
        answerText(res, refusal->status, refusal->text);
        SiteHttpServer::CloseAfterAnswer(req, res);
        return httplib::Server::HandlerResponse::Handled;
    });

    server.Get(R"(.*)", [&root](const httplib::Request &req, httplib::Response &res) {
        const ContentRoot::Lookup found = root.find(req.path);
        switch (found.kind) {
        case ContentRoot::Kind::File:
            AnswerWithFile(req, res, found.file, ContentRoot::contentType(found.file));
            return;
        case ContentRoot::Kind::FolderWithoutSlash: {
            std::string target = req.path + "/";
            if (const size_t query = req.target.find('?'); query != std::string::npos)
                target += req.target.substr(query);
            res.set_redirect(target, 301);
            return;
        }
        case ContentRoot::Kind::Missing:
            answerText(res, 404, "Страница не найдена.");
            return;
        }
    });

    // The body is read here, in whatever transfer coding it comes, and counted as it is decoded.
    server.Post(R"(.*)", [&store](const httplib::Request &req, httplib::Response &res,
                                  const httplib::ContentReader &read) {
        std::string body;
        bool tooLong = false;
        const bool complete = read([&](const char *data, size_t length) {
            tooLong = body.size() + length > maxFormBytes;
            if (!tooLong)
                body.append(data, length);
            return !tooLong;
        });
        if (!complete) {
            answerText(res, tooLong ? 413 : 400, tooLong ? "Форма длиннее 64 КБ." : "Форма пришла не целиком.");
            SiteHttpServer::CloseAfterAnswer(req, res);
            return;
        }
        const std::optional<FormFields> fields = DecodeForm(body);
        if (!fields) {
            answerText(res, 400, "Форма не разобрана.");
            return;
        }
        std::string problem;
        if (!store.store(req.path, req.remote_addr, *fields, &problem)) {
            std::fprintf(stderr, "samvidra-site: форма не сохранена: %s\n", problem.c_str());
            answerText(res, 500, "Форма не сохранена.");
            return;
        }
        answerText(res, 200, "Спасибо, получено.");
    });

    int port = options.port;
    if (port == 0) {
        port = server.bind_to_any_port(options.host);
        if (port < 0)
            port = 0;
    } else if (!server.bind_to_port(options.host, port)) {
        port = 0;
    }
    if (port == 0) {
        std::fprintf(stderr, "samvidra-site: не удалось занять %s:%d — порт занят другой программой или адрес недоступен\n",
                     options.host.c_str(), options.port);
        return 1;
    }
    // The address goes to standard output, apart from the log, for whoever started the server.
    std::printf("samvidra-site: слушаю http://%s:%d/\n", options.host.c_str(), port);
    std::fflush(stdout);

    std::atomic<bool> listeningEnded = false;
    std::thread stopper([&server, &listeningEnded, stopSignals] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        // stop() does nothing until the listening has begun: wait for it.
        while (!server.is_running() && !listeningEnded)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        server.stop();
    });
    server.listen_after_bind();
    // The listening ended by itself (not by a signal): let the stopper go too.
    listeningEnded = true;
    pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
    std::fprintf(stderr, "samvidra-site: остановлен\n");
    return 0;
}
