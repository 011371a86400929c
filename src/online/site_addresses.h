#pragma once

#include <QString>
#include <QUrl>

#include <functional>

// Every address of the maker's web site the program uses, one function per use, so that no
// other code writes a path of the site. The site's root is the one the environment variable
// SAMVIDRA_SITE names; without it, the site the program started itself (UseLocalSite), and
// otherwise http://127.0.0.1:8642/. A root that is not an http or https address is refused:
// every address is then empty, and SiteRootProblem() says why.
namespace SiteAddresses {

// The root of the site this copy of the program started, asked for when an address is first
// needed; nothing (or an empty root) falls back to http://127.0.0.1:8642/.
void UseLocalSite(std::function<QUrl()> root);

QUrl SiteRoot();
// Why the root named by SAMVIDRA_SITE cannot be used, for the learner; empty when it can.
QString SiteRootProblem();

QUrl InternetProbe();          // the site's root
QUrl VersionFile();            // the updater's version file
QUrl UpdatePackage(const QString &packageName);
QUrl LessonPage(const QString &courseFolder, int page);
QUrl AuthorsPage(int page);    // 1 or 2
QUrl MuhurtaPage();
QUrl KeyboardLayoutPage();
QUrl ReadingGuidePage(int page);
QUrl TermsTablePage();
QUrl FeedbackScript();
QUrl UsageReportScript();
QUrl ProgramHomePage();
QUrl CatalogPage();
QUrl ReviewsPage();
QUrl FollowPage();             // from the menu and the feedback form
QUrl FollowPageFromClosing();  // the closing window's "take part"
QUrl DonationsPage();          // from the progress window
QUrl DonationsPageFromClosing(); // the closing window's donation
QUrl TrainerVideoPage(int trainer);
QUrl PublisherBookPage(const QString &book);      // "bg", "narada-bhakti-sutra", "sri-ishopanishad"
QUrl BhagavatamVolumePage(const QString &volume); // "1.1" ... "12"
QUrl BibliothecaSanscriticaPage(int book);        // 1 to 10
// The program's page about its community on a social network: "vkontakte", "facebook",
// "odnoklassniki", "telegram" (the feedback form's buttons).
QUrl SocialNetworkPage(const QString &network);

} // namespace SiteAddresses
