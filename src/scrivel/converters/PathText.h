// The path text of "degrafa" documents: "M x,y", "L x,y" and "C cx,cy,ax,ay" pieces joined by
// single spaces and always closed by " z", and its reader. Free functions without state, used
// by the document writer and reader on the `commands` / `drawingData` lists of definitions.
#pragma once

#include <QString>
#include <QStringView>
#include <vector>

namespace scrivel::degrafa {

struct PathData {
    std::vector<int> commands;
    std::vector<double> drawingData;
};

// Commands other than move-to, line-to and curve-to are left out, and coordinates missing at
// the end of `drawingData` are written as 0, so the text always reads back consistently.
QString pathText(const std::vector<int>& commands, const std::vector<double>& drawingData);

enum class Curves { Keep, Drop };

// Splits at single spaces; "M" and "L" take the next piece as "x,y", "C" (with Curves::Keep)
// as "cx,cy,ax,ay", and every other piece is passed over. Missing or unreadable numbers are 0.
PathData readPathText(QStringView text, Curves curves);

} // namespace scrivel::degrafa
