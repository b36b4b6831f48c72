/*
 * Translates between a path's two parallel lists, commands and flat coordinates, and a single line
 * of text. Both directions walk the commands in order and take two coordinates for a move or line
 * and four for a curve, so the lists stay in step.
 */
#include "scrivel/converters/PathText.h"

#include "scrivel/converters/NumberText.h"
#include "stage/display/Graphics.h"

namespace scrivel::degrafa {

QString pathText(const std::vector<int>& commands, const std::vector<double>& drawingData)
{
    QString out;
    out.reserve(static_cast<qsizetype>(commands.size()) * 24 + 2);
    std::size_t next = 0;
    const auto coordinate = [&] {
        appendNumberText(out, next < drawingData.size() ? drawingData[next] : 0.0);
        ++next;
    };
    for (const int command : commands) {
        const int count = command == stage::Graphics::CURVE_TO ? 4 : 2;
        if (command == stage::Graphics::MOVE_TO) {
            out += QLatin1String(out.isEmpty() ? "M " : " M ");
        } else if (command == stage::Graphics::LINE_TO) {
            out += QLatin1String(out.isEmpty() ? "L " : " L ");
        } else if (command == stage::Graphics::CURVE_TO) {
            out += QLatin1String(out.isEmpty() ? "C " : " C ");
        } else {
            // Skipped without consuming coordinates, so the next known command reads on from the
            // same place.
            continue;
        }
        for (int i = 0; i < count; ++i) {
            if (i > 0) {
                out += u',';
            }
            coordinate();
        }
    }
    // With nothing written the text is just " z", which reads back as an empty path.
    out += QLatin1String(" z");
    return out;
}

PathData readPathText(QStringView text, Curves curves)
{
    PathData path;
    const QList<QStringView> pieces = text.split(u' ');
    // Stops one short of the end, because a command needs a following piece; this makes the step
    // to pieces[i] below valid.
    for (qsizetype i = 0; i + 1 < pieces.size(); ++i) {
        const QStringView piece = pieces[i];
        int command = 0;
        qsizetype count = 0;
        if (piece == u"M") {
            command = stage::Graphics::MOVE_TO;
            count = 2;
        } else if (piece == u"L") {
            command = stage::Graphics::LINE_TO;
            count = 2;
        } else if (piece == u"C" && curves == Curves::Keep) {
            command = stage::Graphics::CURVE_TO;
            count = 4;
        } else {
            // A dropped "C" passes here, and so does its coordinate piece on the next round, as it
            // matches no command letter.
            continue;
        }
        ++i;
        const QList<QStringView> numbers = pieces[i].split(u',');
        path.commands.push_back(command);
        for (qsizetype n = 0; n < count; ++n) {
            // Keeps the coordinate count exact per command: "M 5" gives 5 and 0, and surplus
            // numbers are ignored.
            path.drawingData.push_back(n < numbers.size() ? readNumber(numbers[n]) : 0.0);
        }
    }
    return path;
}

} // namespace scrivel::degrafa
