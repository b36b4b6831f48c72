// The shell in each of the seven languages, on the shipped category and page lists: the tagline
// under the app's name and the information box of a page speak the chosen language.
#include "ShellFixture.h"
#include "support/ShippedData.h"

#include <QFile>

namespace shell::test {
namespace {

QByteArray shipped(const QString& relative)
{
    QFile file(testsupport::shippedDataPath(relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The shipped lists of one language, with a plain square for every picture they name, so that
// the texts are the shipped ones and the pictures cost nothing to decode.
void addShippedLists(stage::TestLoader& loader, const QString& lid)
{
    const QString menu = menuLangLink(lid);
    const QByteArray menuXml = shipped(menu);
    loader.addFile(menu, menuXml);
    QImage square(400, 400, QImage::Format_ARGB32);
    square.fill(0xFF66AA33);
    for (const Category& category : readCategoryList(menuXml).value_or(std::vector<Category> {})) {
        loader.addImage(category.iurl, square);
        const QByteArray pagesXml = shipped(category.link);
        loader.addFile(category.link, pagesXml);
        for (const Page& page : readPageList(pagesXml).value_or(std::vector<Page> {}))
            loader.addImage(page.ico, square);
    }
}

struct LanguageCase {
    const char* lid;
    const char* tagline;
    const char* foxInfo; // the first page of the front category, the forest
    const char* foxParents;
};

void PrintTo(const LanguageCase& c, std::ostream* out)
{
    *out << "language " << c.lid;
}

const LanguageCase cases[] = {
    {"1", "~ colour me in ~", "The fox has a bushy tail and pointy ears.",
        "Talk about the fox's orange fur and white tip on its tail."},
    {"2", "~ pokoloruj mnie ~", "Lis ma puszysty ogon i spiczaste uszy.",
        "Porozmawiajcie o rudym futrze lisa i białym końcu jego ogona."},
    {"3", "~ mal mich bunt ~", "Der Fuchs hat einen buschigen Schwanz und spitze Ohren.",
        "Sprecht über das orange Fell des Fuchses und die weiße Spitze an seinem Schwanz."},
    {"4", "~ coloréame ~", "El zorro tiene la cola muy peluda y las orejas puntiagudas.",
        "Hablad del pelaje naranja del zorro y de la punta blanca de su cola."},
    {"5", "~ vamos colorir ~", "A raposa tem um rabo peludo e orelhas pontudas.",
        "Conversem sobre o pelo laranja da raposa e a ponta branca do rabo."},
    {"6", "~ colorie-moi ~", "Le renard a une queue touffue et des oreilles pointues.",
        "Parlez du pelage roux du renard et du bout blanc de sa queue."},
    {"7", "~ раскрась меня ~", "У лисы пушистый хвост и острые ушки.",
        "Поговорите о рыжей шубке лисы и белом кончике её хвоста."},
};

class LanguageTextsTest : public ShellTest, public ::testing::WithParamInterface<LanguageCase> { };

TEST_P(LanguageTextsTest, TheTaglineAndThePageInformationSpeakTheStoredLanguage)
{
    const LanguageCase& c = GetParam();
    addShippedLists(loader, c.lid);
    storeChoice(c.lid, "stored");
    start();
    releaseAll();
    EXPECT_EQ(text("tagline_txt"), QString::fromUtf8(c.tagline));

    openFrontCategory();
    clock.advance(3000);
    ASSERT_FALSE(main->tiles().empty());
    tap(main->tiles()[0]);
    releaseAll();
    tap(named("infoBtn"));
    EXPECT_EQ(text("infoField"), QString::fromUtf8(c.foxInfo));
    tap(named("parentsMoreBTN"));
    EXPECT_EQ(text("infoField"), QString::fromUtf8(c.foxParents));
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, LanguageTextsTest, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<LanguageCase>& info) {
        return std::string("Language") + info.param.lid;
    });

using TaglineTest = ShellTest;

TEST_F(TaglineTest, AFirstStartShowsTheTaglineOfTheLanguageChosen)
{
    addShippedLists(loader, "3");
    start();
    releaseAll();
    EXPECT_EQ(text("tagline_txt"), ""); // no language yet
    tap(main->langButtons().at(1)); // the fixture catalogue's second language, "3"
    releaseAll();
    EXPECT_EQ(text("tagline_txt"), "~ mal mich bunt ~");
    const QRectF tagline = named("tagline_txt")->bounds(&stage);
    EXPECT_NEAR(tagline.center().x(), layout::DESIGN_WIDTH / 2, 1);
}

} // namespace
} // namespace shell::test
