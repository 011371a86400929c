#include "online/site_addresses.h"

using namespace Qt::StringLiterals;

namespace {

QUrl at(const QString &path)
{
    const QUrl root = SiteAddresses::SiteRoot();
    return root.isEmpty() ? QUrl() : root.resolved(QUrl(path));
}

std::function<QUrl()> &localSite()
{
    static std::function<QUrl()> root;
    return root;
}

// The root as written in SAMVIDRA_SITE, with its final slash; without it, the program's own site
// or the default.
QString rootText()
{
    QString root = qEnvironmentVariable("SAMVIDRA_SITE").trimmed();
    if (root.isEmpty() && localSite())
        root = localSite()().toString();
    if (root.isEmpty())
        root = u"http://127.0.0.1:8642/"_s;
    if (!root.endsWith(u'/'))
        root += u'/';
    return root;
}

bool isWebRoot(const QUrl &root)
{
    return root.isValid() && (root.scheme() == u"http"_s || root.scheme() == u"https"_s) && !root.host().isEmpty();
}

const QString campaign = u"?utm_source=software&utm_medium=users&utm_campaign=software-remarketing&utm_content="_s;

} // namespace

namespace SiteAddresses {

void UseLocalSite(std::function<QUrl()> root)
{
    localSite() = std::move(root);
}

QUrl SiteRoot()
{
    const QUrl root(rootText(), QUrl::StrictMode);
    return isWebRoot(root) ? root : QUrl();
}

QString SiteRootProblem()
{
    if (isWebRoot(QUrl(rootText(), QUrl::StrictMode)))
        return {};
    return u"Адрес сайта в переменной окружения SAMVIDRA_SITE («%1») не подходит: он должен начинаться "
           "с http:// или https://, например http://127.0.0.1:8642/."_s
        .arg(qEnvironmentVariable("SAMVIDRA_SITE").trimmed());
}

QUrl InternetProbe() { return SiteRoot(); }
QUrl VersionFile() { return at(u"samvidra/download/version.txt"_s); }
QUrl UpdatePackage(const QString &packageName) { return at(u"samvidra/download/"_s + QString::fromUtf8(QUrl::toPercentEncoding(packageName))); }
QUrl LessonPage(const QString &courseFolder, int page) { return at(u"samvidra/kursi/%1/%2.php"_s.arg(courseFolder).arg(page)); }
QUrl AuthorsPage(int page) { return at(u"samvidra/kursi/for_autors/%1.php"_s.arg(page)); }
QUrl MuhurtaPage() { return at(u"samvidra/spravka/muhurta/1.php"_s); }
QUrl KeyboardLayoutPage() { return at(u"samvidra/spravka/sanskrit_in_windows7/windows7.php"_s); }
QUrl ReadingGuidePage(int page) { return at(u"samvidra/spravka/rukovodstvo_po_sanskrity_bbt/%1.php"_s.arg(page)); }
QUrl TermsTablePage() { return at(u"samvidra/spravka/sanskrit_terms_table/"_s); }
QUrl FeedbackScript() { return at(u"metrika/samvidra/feedback.php"_s); }
QUrl UsageReportScript() { return at(u"metrika/samvidra/stat.php"_s); }
QUrl ProgramHomePage() { return at(u"samvidra/"_s); }
QUrl CatalogPage() { return at(u"samvidra/catalog/"_s); }
QUrl ReviewsPage() { return at(u"samvidra/reviews"_s); }
QUrl FollowPage() { return at(u"samvidra/follow"_s); }
QUrl FollowPageFromClosing() { return at(u"samvidra/follow/"_s + campaign + u"button-social"_s); }
QUrl DonationsPage() { return at(u"samvidra/donations"_s); }
QUrl DonationsPageFromClosing() { return at(u"samvidra/donations/"_s + campaign + u"button-donate"_s); }
QUrl TrainerVideoPage(int trainer) { return at(u"samvidra/training/%1/video.php"_s.arg(trainer)); }
QUrl PublisherBookPage(const QString &book) { return at(u"samvidra/spravka/knigi/bbt/%1.php"_s.arg(book)); }
QUrl BhagavatamVolumePage(const QString &volume) { return at(u"samvidra/spravka/knigi/bbt/sb/%1.php"_s.arg(volume)); }
QUrl BibliothecaSanscriticaPage(int book) { return at(u"samvidra/spravka/knigi/bibliotheca_sanscritica/%1.php"_s.arg(book)); }
QUrl SocialNetworkPage(const QString &network) { return at(u"samvidra/social/%1/"_s.arg(network)); }

} // namespace SiteAddresses
