#include "trainers/games/trainer5_game.h"

#include "script/from_devanagari.h"
#include "store/record_access.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace Trainer5Game {

namespace {

enum class Kind { Vowel, Consonant, Semivowel };
enum class Where { Throat, Palate, Cerebral, Teeth, Lips };

struct LetterInfo
{
    const char16_t *letter;
    Kind kind;
    Where where;
    // The terms after the kind and the place, in their order, as the codes of terms() below.
    const char16_t *terms;
    const char16_t *sound;
};

// st stop, sib sibilant, vd voiced, vl voiceless, N nasal, u unaspirated, a aspirated, h the
// aspiration of ह, s short, l long. ढ and ह are named without a manner, as the program always has.
const LetterInfo letters[] = {
    {u"र", Kind::Semivowel, Where::Cerebral, u"vd u", u"RA"},
    {u"ऋ", Kind::Vowel, Where::Cerebral, u"s", u"R2"},
    {u"ॠ", Kind::Vowel, Where::Cerebral, u"l", u"R3"},
    {u"ष", Kind::Consonant, Where::Cerebral, u"sib vl u", u"S2A"},
    {u"ड", Kind::Consonant, Where::Cerebral, u"st vd u", u"D2A"},
    {u"ट", Kind::Consonant, Where::Cerebral, u"st vl u", u"T2A"},
    {u"ठ", Kind::Consonant, Where::Cerebral, u"st vl a", u"T2HA"},
    {u"ढ", Kind::Consonant, Where::Cerebral, u"vd a", u"D2HA"},
    {u"ण", Kind::Consonant, Where::Cerebral, u"st vd N u", u"N3A"},
    {u"ञ", Kind::Consonant, Where::Palate, u"st vd N u", u"JNA"},
    {u"क", Kind::Consonant, Where::Throat, u"st vl u", u"K1A"},
    {u"ग", Kind::Consonant, Where::Throat, u"st vd u", u"GA"},
    {u"घ", Kind::Consonant, Where::Throat, u"st vd a", u"GHA"},
    {u"ख", Kind::Consonant, Where::Throat, u"st vl a", u"KHA"},
    {u"ह", Kind::Consonant, Where::Throat, u"vd h", u"HA"},
    {u"ङ", Kind::Consonant, Where::Throat, u"st vd N u", u"GNA"},
    {u"अ", Kind::Vowel, Where::Throat, u"s", u"A"},
    {u"आ", Kind::Vowel, Where::Throat, u"l", u"AA"},
    {u"य", Kind::Semivowel, Where::Palate, u"vd u", u"YA"},
    {u"श", Kind::Consonant, Where::Palate, u"sib vl u", u"SHA"},
    {u"च", Kind::Consonant, Where::Palate, u"st vl u", u"CA"},
    {u"ज", Kind::Consonant, Where::Palate, u"st vd u", u"JA"},
    {u"छ", Kind::Consonant, Where::Palate, u"st vl a", u"CHA"},
    {u"झ", Kind::Consonant, Where::Palate, u"st vd a", u"JHA"},
    {u"इ", Kind::Vowel, Where::Palate, u"s", u"I"},
    {u"ई", Kind::Vowel, Where::Palate, u"l", u"II"},
    {u"ल", Kind::Semivowel, Where::Teeth, u"vd u", u"LA"},
    {u"स", Kind::Consonant, Where::Teeth, u"sib vl u", u"SA"},
    {u"त", Kind::Consonant, Where::Teeth, u"st vl u", u"TA"},
    {u"द", Kind::Consonant, Where::Teeth, u"st vd u", u"DA"},
    {u"ध", Kind::Consonant, Where::Teeth, u"st vd a", u"DHA"},
    {u"थ", Kind::Consonant, Where::Teeth, u"st vl a", u"THA"},
    {u"न", Kind::Consonant, Where::Teeth, u"st vd N u", u"NA"},
    {u"प", Kind::Consonant, Where::Lips, u"st vl u", u"PA"},
    {u"ब", Kind::Consonant, Where::Lips, u"st vd u", u"BA"},
    {u"भ", Kind::Consonant, Where::Lips, u"st vd a", u"BHA"},
    {u"फ", Kind::Consonant, Where::Lips, u"st vl a", u"PHA"},
    {u"म", Kind::Consonant, Where::Lips, u"st vd N u", u"MA"},
    {u"उ", Kind::Vowel, Where::Lips, u"s", u"U"},
    {u"ऊ", Kind::Vowel, Where::Lips, u"l", u"UU"},
};

const LetterInfo *find(const QString &letter)
{
    for (const LetterInfo &info : letters) {
        if (letter == QStringView(info.letter))
            return &info;
    }
    return nullptr;
}

QString term(QStringView code)
{
    static const QHash<QString, QString> terms = {
        {u"st"_s, u"смычный (स्पर्श)"_s},
        {u"sib"_s, u"шипящий (ऊष्मन्)"_s},
        {u"vd"_s, u"звонкий (घोष)"_s},
        {u"vl"_s, u"глухой (अघोष)"_s},
        {u"N"_s, u"носовой (अनुस्वार)"_s},
        {u"u"_s, u"непридыхательный (अल्पप्राण)"_s},
        {u"a"_s, u"придыхательный (महाप्राण)"_s},
        {u"h"_s, u"придыхательный (सोष्मन् महाप्राण)"_s},
        {u"s"_s, u"краткий (ह्रस्व)"_s},
        {u"l"_s, u"долгий (दीर्घ)"_s},
    };
    return terms.value(code.toString());
}

QString kindTerm(Kind kind)
{
    switch (kind) {
    case Kind::Vowel: return u"гласный (स्वर)"_s;
    case Kind::Consonant: return u"согласный (व्यञ्जन)"_s;
    case Kind::Semivowel: return u"полугласный (अन्तःस्था)"_s;
    }
    return {};
}

QString placeTerm(Where where)
{
    switch (where) {
    case Where::Throat: return u"горловой (कण्ठ्य)"_s;
    case Where::Palate: return u"палатальный (तालुज, तालव्य)"_s;
    case Where::Cerebral: return u"церебральный (मूर्धन्य)"_s;
    case Where::Teeth: return u"зубной (दन्त्य)"_s;
    case Where::Lips: return u"губной (ओष्ठ्य)"_s;
    }
    return {};
}

bool has(const LetterInfo &info, QStringView code)
{
    return QStringView(info.terms).split(u' ').contains(code);
}

// The syllable the learner hears, in plain Cyrillic: «ра», «тха», «р» for ऋ.
QString syllable(const LetterInfo &info)
{
    return u'«' + DevanagariToCyrillicPlain(QString::fromUtf16(info.letter)) + u'»';
}

// How the letter is pronounced. A sentence that ends on the picture takes its period only when no
// note follows it.
QString pronunciation(const LetterInfo &info, bool noteFollows)
{
    const QString letter = QString::fromUtf16(info.letter);
    const QString said = has(info, u"l") ? u"долго произносится"_s : u"произносится"_s;
    const QString sound = said + u" звук "_s + syllable(info);
    const QString shown = u", как показано на картинке выше"_s + (noteFollows ? QString() : u"."_s);
    const QString lookAbove = u". Смотрите картинку выше."_s;
    if (letter == u"ङ"_s || letter == u"क"_s)
        return u"Произношение: задняя часть языка прижимается к заднему (мягкому) нёбу и "_s + sound + lookAbove;
    if (letter == u"य"_s)
        return u"Произношение: средняя часть спинки языка поднимается к твёрдому нёбу, почти касаясь его, и "_s
            + sound + lookAbove;
    if (letter == u"श"_s)
        return u"Произношение: средняя часть спинки языка приближается к твёрдому нёбу, оставляя воздуху "
               "узкую щель, и "_s + sound + lookAbove;
    if (letter == u"इ"_s || letter == u"ई"_s)
        return u"Произношение: средняя часть спинки языка поднимается к твёрдому нёбу, не касаясь его, и "_s
            + sound + lookAbove;
    switch (info.where) {
    case Where::Throat:
        return u"Произношение: звук идёт из глубины горла и "_s + sound + shown;
    case Where::Palate:
        return u"Произношение: средняя часть спинки языка прижимается к вершине, к самой высшей точке полости "
               "рта и "_s + sound + shown;
    case Where::Cerebral:
        return u"Произношение: кончик языка прижимается к вершине, к самой высшей точке полости рта и "_s + sound
            + shown;
    case Where::Teeth:
        return u"Произношение: кончик языка ставится за зубы и "_s + sound + lookAbove;
    case Where::Lips:
        return u"Произношение: звук "_s + syllable(info) + u' ' + said + u" между верхней и нижней губой."_s
            + u" Смотрите картинку выше."_s;
    }
    return {};
}

} // namespace

const Place &PlaceOf(int picture)
{
    static const QList<Place> places = {
        {u"1varga"_s, u"कहगघखङअआए"_s, u"Горло"_s},
        {u"2varga"_s, u"यशचजछझञइई"_s, u"Нёбо"_s},
        {u"3varga"_s, u"रऋॠषडटठढण"_s, u"Верх нёба"_s},
        {u"4varga"_s, u"लसतदधथन"_s, u"Зубы"_s},
        {u"5varga"_s, u"वपबभफमउऊओ"_s, u"Губы"_s},
    };
    return places.at(qBound(1, picture, PictureCount) - 1);
}

bool IsRight(const QString &letter, int picture)
{
    return letter.size() == 1 && picture >= 1 && picture <= PictureCount && PlaceOf(picture).letters.contains(letter);
}

TArrValues Record(const QString &letter, int picture)
{
    const QString code = PlaceOf(picture).code;
    const bool right = IsRight(letter, picture);
    const QString answer = letter + u',' + code;
    return MakeStatValues(letter, code, right ? answer : QString(), right ? QString() : answer, 0, right);
}

QString PictureName(const QString &letter, int picture)
{
    switch (picture) {
    case 1:
        return QStringView(u"हअआ").contains(letter) && letter.size() == 1 ? u"throat_open"_s : u"throat_closure"_s;
    case 2: return u"palatal"_s;
    case 3: return u"cerebral"_s;
    case 4: return u"dental"_s;
    case 5: return u"labial"_s;
    }
    return {};
}

int ParrotPicture(const QString &letter)
{
    const LetterInfo *info = find(letter);
    if (!info)
        return -1;
    switch (info->where) {
    case Where::Throat: return QStringView(u"हअआ").contains(letter) ? 6 : 0;
    case Where::Palate: return 1;
    case Where::Cerebral: return 2;
    case Where::Teeth: return 3;
    case Where::Lips: return 4;
    }
    return -1;
}

QString SoundOf(const QString &letter)
{
    const LetterInfo *info = find(letter);
    return info ? QString::fromUtf16(info->sound) : QString();
}

QString Description(const QString &letter)
{
    const LetterInfo *info = find(letter);
    if (!info)
        return {};
    QStringList terms = {kindTerm(info->kind), placeTerm(info->where)};
    for (QStringView code : QStringView(info->terms).split(u' '))
        terms.append(term(code));
    const bool aspirated = has(*info, u"a");
    QString text = letter + u" – "_s + terms.join(u' ') + u" звук.\r\r"_s + pronunciation(*info, aspirated);
    if (aspirated)
        text += u"\r\rОбратите внимание, что при произношении придыхательных слогов звук «ха» произносится горлом. "
                "Это очень важно знать, особенно при произношении мантр."_s;
    return text;
}

QString Task(const QString &learner)
{
    return learner + u", выберите правильную артикуляцию"_s;
}

QString About()
{
    return u"О том, как важно верно произносить мантры, говорит «Панинийа-шикша», наставление "
           "о произношении:\n\n"
           "मन्त्रो हीनः स्वरतो वर्णतो वा मिथ्याप्रयुक्तो न तमर्थमाह ।\n"
           "स वाग्वज्रो यजमानं हिनस्ति यथेन्द्रशत्रुः स्वरतोऽपराधात् ॥\n\n"
           "«Мантра, ущербная в тоне или в звуке, произнесённая неверно, не передаёт своего смысла. "
           "Такая речь, словно ваджра, поражает самого приносящего жертву, как слово „индрашатру“ "
           "из-за ошибки в ударении» (перевод наш).\n\n"
           "Каждый звук санскрита рождается в своём месте: в горле, на нёбе, у верхушки нёба, у зубов "
           "или на губах. Зная, где при этом лежит язык, вы произносите звук чисто, а не только "
           "узнаёте его на письме.\n\n"
           "Тренажёр не спрашивает о пяти буквах, у которых два места образования:\n"
           "व (va, «ва») – губы и зубы;\n"
           "ए (e, «э») – горло и нёбо;\n"
           "ऐ (ai, «аи») – горло и нёбо;\n"
           "ओ (o, «о») – горло и губы;\n"
           "औ (au, «ау») – горло и губы."_s;
}

} // namespace Trainer5Game
