// SPDX-FileCopyrightText: 2026 Kavo Timing contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/page_server.h"
#include "tests/support/program_folder_fixture.h"
#include "tests/support/wait_until.h"
#include "updater/http_transfer.h"

#include <QNetworkProxy>
#include <QSignalSpy>
#include <QSslCertificate>
#include <gtest/gtest.h>

#include <vector>

namespace {

using kavo::HttpTransfer;
using kavo::TransferLimits;
using kavo::test::always;
using kavo::test::byteByByte;
using kavo::test::Ending;
using kavo::test::inChunks;
using kavo::test::inPieces;
using kavo::test::PageServer;
using kavo::test::redirecting;
using kavo::test::repeating;
using kavo::test::response;
using kavo::test::waitUntil;
using namespace std::chrono_literals;
namespace TransferState = kavo::TransferState;

using States = std::vector<int>;

const States kCompleted = {TransferState::RequestSent, TransferState::ResponseReceived,
                           TransferState::ResponseCompleted};

/// One transfer, with the states it has gone through.
class HttpTransferTest : public testing::Test
{
protected:
    HttpTransferTest()
    {
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        // Long enough for a busy machine; a test of patience sets its own.
        limits.silence = 20s;
        limits.whole = 20s;
    }

    ~HttpTransferTest() override { QSslConfiguration::setDefaultConfiguration(m_tlsBefore); }

    /// Runs a request to its end. Returns its states.
    States run(const QUrl& url)
    {
        transfer = std::make_unique<HttpTransfer>(isWhole, limits);
        states.clear();
        QObject::connect(transfer.get(), &kavo::Transfer::stateChanged, transfer.get(),
                         [this](int state) { states.push_back(state); });
        transfer->execute(url, "GET /");
        EXPECT_TRUE(states.empty()) << "execute() must return before anything happens";
        EXPECT_TRUE(transfer->stillExecuting());
        EXPECT_TRUE(waitUntil([this] { return !transfer->stillExecuting(); })) << "no end";
        return states;
    }

    /// Ends in an error, and hands nothing over.
    void expectError(const QUrl& url)
    {
        run(url);
        ASSERT_FALSE(states.empty());
        EXPECT_EQ(states.back(), TransferState::Error);
        EXPECT_EQ(std::count(states.begin(), states.end(), TransferState::ResponseCompleted), 0);
        EXPECT_TRUE(transfer->getChunk(100).isEmpty());
    }

    QByteArray body()
    {
        QByteArray all;
        for (QByteArray chunk = transfer->getChunk(100); !chunk.isEmpty(); chunk = transfer->getChunk(100)) {
            EXPECT_LE(chunk.size(), 100);
            all += chunk;
        }
        return all;
    }

    TransferLimits limits;
    HttpTransfer::IsWhole isWhole = [](std::string_view) { return false; };
    std::unique_ptr<HttpTransfer> transfer;
    States states;

private:
    QSslConfiguration m_tlsBefore = QSslConfiguration::defaultConfiguration();
};

TEST(TransferLimits, AreThoseOfTheDocuments)
{
    const TransferLimits limits;
    EXPECT_EQ(limits.silence, 30s);
    EXPECT_EQ(limits.whole, 60s);
    EXPECT_EQ(limits.bodySize, 4194304U);
    EXPECT_EQ(limits.redirects, 5);
}

TEST_F(HttpTransferTest, HandsThePageOverInChunks)
{
    const QByteArray page(250, 'x');
    const PageServer server(always(response(page)));
    EXPECT_EQ(run(server.url()), kCompleted);
    EXPECT_EQ(server.requests(), QStringList("GET /records_kavo_wrs.php?mode=text HTTP/1.1"));
    EXPECT_EQ(transfer->getChunk(100).size(), 100);
    EXPECT_EQ(transfer->getChunk(100).size(), 100);
    EXPECT_EQ(transfer->getChunk(100).size(), 50);
    EXPECT_TRUE(transfer->getChunk(100).isEmpty());
}

TEST_F(HttpTransferTest, FetchesOnePageAfterTheOther)
{
    const PageServer server(always(response("page")));
    EXPECT_EQ(run(server.url()), kCompleted);
    states.clear();
    transfer->execute(server.url(), "GET /");
    EXPECT_TRUE(transfer->getChunk(100).isEmpty()) << "the former body is gone";
    ASSERT_TRUE(waitUntil([this] { return !transfer->stillExecuting(); }));
    EXPECT_EQ(states, kCompleted);
    EXPECT_EQ(body(), "page");
}

/// Notes the heads of all requests.
PageServer::Answer noting(QByteArrayList& heads, const QByteArray& answer)
{
    return [&heads, answer](QTcpSocket& socket, const QByteArray& head) {
        heads << head;
        socket.write(answer);
        socket.disconnectFromHost();
    };
}

TEST_F(HttpTransferTest, AsksForThePageAndForNothingElse)
{
    QByteArrayList heads;
    const PageServer server(noting(heads, response("page", "200 OK", "Set-Cookie: a=b\r\n")));
    EXPECT_EQ(run(server.url("/a%20b%0D%0AX:%20y?q=1#part")), kCompleted);
    EXPECT_EQ(run(server.url("")), kCompleted);
    const std::string fields = " HTTP/1.1\r\nHost: " + server.host().toStdString() +
                               "\r\nAccept-Encoding: identity\r\nCache-Control: no-cache\r\nPragma: no-cache"
                               "\r\nUser-Agent: Mozilla/5.0\r\nConnection: close\r\n\r\n";
    ASSERT_EQ(heads.size(), 2);
    EXPECT_EQ(heads.at(0).toStdString(), "GET /a%20b%0D%0AX:%20y?q=1" + fields);
    EXPECT_EQ(heads.at(1).toStdString(), "GET /" + fields) << "no cookie is kept";
}

TEST_F(HttpTransferTest, PasswordGoesOnlyToTheHostThatItWasGivenFor)
{
    QByteArrayList heads;
    const PageServer other(noting(heads, response("page")));
    const PageServer server(
        noting(heads, response("", "302 Found", "Location: " + other.url("/").toEncoded() + "\r\n")));
    QUrl url = server.url("/");
    url.setUserName("Aladdin");
    url.setPassword("open sesame");
    EXPECT_EQ(run(url), kCompleted);
    ASSERT_EQ(heads.size(), 2);
    EXPECT_TRUE(heads.at(0).contains("\r\nAuthorization: Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==\r\n"));
    EXPECT_TRUE(heads.at(0).contains("\r\nHost: " + server.host().toLatin1() + "\r\n"));
    EXPECT_FALSE(heads.at(1).contains("Authorization"));
}

/// Puts a proxy before every host, as the system's settings would.
void useProxy(QNetworkProxy::ProxyType type, const PageServer& server)
{
    const QUrl address = server.url("");
    QNetworkProxy proxy(type, address.host(), static_cast<quint16>(address.port()));
    proxy.setUser("Aladdin");
    proxy.setPassword("open sesame");
    QNetworkProxy::setApplicationProxy(proxy);
}

TEST_F(HttpTransferTest, ProxyIsAskedForTheWholeAddress)
{
    for (const auto type : {QNetworkProxy::HttpProxy, QNetworkProxy::HttpCachingProxy}) {
        QByteArrayList heads;
        const PageServer proxy(noting(heads, response("page")));
        useProxy(type, proxy);
        EXPECT_EQ(run(QUrl("http://bob:1@club.example:81/a?b=c")), kCompleted);
        EXPECT_EQ(body(), "page");
        ASSERT_EQ(heads.size(), 1);
        EXPECT_TRUE(
            heads.at(0).startsWith("GET http://club.example:81/a?b=c HTTP/1.1\r\nHost: club.example:81\r\n"
                                   "Authorization: Basic Ym9iOjE=\r\n"
                                   "Proxy-Authorization: Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==\r\n"));
    }
}

TEST_F(HttpTransferTest, ProxyOnlyMakesTheConnectionForAnHttpsAddress)
{
    const PageServer proxy(always(response("page", "403 Forbidden")));
    useProxy(QNetworkProxy::HttpProxy, proxy);
    expectError(QUrl("https://club.example/a"));
    EXPECT_EQ(proxy.requests(), QStringList("CONNECT club.example:443 HTTP/1.1"));
}

TEST_F(HttpTransferTest, ProxyThatIsNotThereIsAnError)
{
    for (const auto type : {QNetworkProxy::HttpProxy, QNetworkProxy::Socks5Proxy}) {
        QNetworkProxy::setApplicationProxy(QNetworkProxy(type, "127.0.0.1", kavo::test::closedPort()));
        EXPECT_EQ(run(QUrl("http://club.example/a")), States{TransferState::Error});
    }
}

TEST_F(HttpTransferTest, AddressThatIsNoneIsAnError)
{
    expectError(QUrl());
    expectError(QUrl("http://two words/"));
    expectError(QUrl("http://:80/"));
    expectError(QUrl("gopher://127.0.0.1/"));
}

TEST_F(HttpTransferTest, TrickleIsWaitedFor)
{
    limits.silence = 500ms;
    const PageServer server(repeating("HTTP/1.1 200 OK\r\nContent-Length: 30\r\n\r\n", "x", 25ms));
    EXPECT_EQ(run(server.url()), kCompleted);  // 750 ms, longer than any silence may last
    EXPECT_EQ(body(), QByteArray(30, 'x'));
}

TEST_F(HttpTransferTest, FollowsFiveRedirectsAndNoMore)
{
    const PageServer server(redirecting("page"));
    EXPECT_EQ(run(server.url("/5")), kCompleted);
    EXPECT_EQ(body(), "page");
    EXPECT_EQ(server.requests().size(), 6);
    expectError(server.url("/6"));
    EXPECT_EQ(server.requests().size(), 12) << "the sixth redirect is not followed";
}

TEST_F(HttpTransferTest, RedirectToAFileIsAnError)
{
    const kavo::test::TemporaryFolder folder;
    folder.write("secret.txt", "secret");
    const QByteArray file = QUrl::fromLocalFile(QString::fromStdString((folder / "secret.txt").string())).toEncoded();
    const PageServer server(always(response("", "302 Found", "Location: " + file + "\r\n")));
    expectError(server.url());
}

TEST_F(HttpTransferTest, BodyMayHaveTheLargestSizeButNoByteMore)
{
    limits.bodySize = 5000;
    const PageServer fits(always(response(QByteArray(5000, 'x'))));
    EXPECT_EQ(run(fits.url()), kCompleted);
    EXPECT_EQ(body().size(), 5000);
    const PageServer tooLong(always(response(QByteArray(5001, 'x'))));
    expectError(tooLong.url());
}

TEST_F(HttpTransferTest, BytesArriveAsTheyAre)
{
    QByteArray page;
    for (int i = 0; i < 512; ++i) page.append(static_cast<char>(i));
    const PageServer server(always(response(page, "200 OK", "Content-Type: text/html; charset=utf-16\r\n")));
    EXPECT_EQ(run(server.url()), kCompleted);
    EXPECT_EQ(body(), page);
}

TEST_F(HttpTransferTest, CertificateMustBeGood)
{
    const QSslConfiguration tls = kavo::test::selfSignedTls();
    const PageServer server(tls, always(response("page")));
    expectError(server.url());
    EXPECT_EQ(server.requests().size(), 0) << "nothing is asked of a server that is not who it says";
    const PageServer plain(always(response("", "302 Found", "Location: " + server.url("/").toEncoded() + "\r\n")));
    expectError(plain.url());

    QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
    trusting.addCaCertificate(tls.localCertificate());
    QSslConfiguration::setDefaultConfiguration(trusting);
    EXPECT_EQ(run(server.url()), kCompleted);
    EXPECT_EQ(body(), "page");
    EXPECT_EQ(run(plain.url()), kCompleted) << "from http to https is allowed";
}

TEST_F(HttpTransferTest, NeverFollowsFromHttpsToHttp)
{
    const QSslConfiguration tls = kavo::test::selfSignedTls();
    QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
    trusting.addCaCertificate(tls.localCertificate());
    QSslConfiguration::setDefaultConfiguration(trusting);
    const PageServer plain(always(response("page")));
    const PageServer server(tls, always(response("", "302 Found", "Location: " + plain.url().toEncoded() + "\r\n")));
    expectError(server.url());
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_EQ(plain.requests().size(), 0);
}

TEST_F(HttpTransferTest, CancelEndsAtOnceAndInSilence)
{
    PageServer server(repeating("HTTP/1.1 200 OK\r\n\r\n", "x", 5ms));
    HttpTransfer cancelled(isWhole, limits);
    QSignalSpy spy(&cancelled, &kavo::Transfer::stateChanged);
    cancelled.execute(server.url(), "GET /");
    ASSERT_TRUE(waitUntil([&spy] { return spy.size() == 2; }));
    cancelled.cancel();
    EXPECT_FALSE(cancelled.stillExecuting());
    EXPECT_TRUE(waitUntil([&server] { return server.disconnections() == 1; }));
    EXPECT_EQ(spy.size(), 2);
}

TEST_F(HttpTransferTest, MayBeDestroyedAnywhere)
{
    for (const int statesBefore : {0, 1, 2}) {
        PageServer server(repeating("HTTP/1.1 200 OK\r\n\r\n", "x", 5ms));
        auto destroyed = std::make_unique<HttpTransfer>(isWhole, limits);
        QSignalSpy spy(destroyed.get(), &kavo::Transfer::stateChanged);
        destroyed->execute(server.url(), "GET /");
        ASSERT_TRUE(waitUntil([&] { return spy.size() >= statesBefore; }));
        destroyed.reset();
        if (statesBefore == 0) {
            // What was to come out of the event loop went with it.
            QCoreApplication::processEvents();
            EXPECT_EQ(server.requests().size(), 0);
        } else {
            EXPECT_TRUE(waitUntil([&server] { return server.disconnections() == 1; })) << statesBefore << " states";
        }
    }
}

}  // namespace
