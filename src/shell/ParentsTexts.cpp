/*
 * Looks up the three switch texts in a table built on the first call and kept for the rest of the
 * run, so the reference handed back stays valid.
 */
#include "shell/ParentsTexts.h"

#include <QHash>

namespace shell {

const ParentsTexts& parentsTexts(const QString& lid)
{
    // Each entry fills the struct's fields in their order: sounds, printing, keepUnfinished.
    static const QHash<QString, ParentsTexts> texts = {
        {QStringLiteral("1"),
            {QStringLiteral("Sounds"), QStringLiteral("Printing"),
                QStringLiteral("Keep unfinished pictures")}},
        {QStringLiteral("2"),
            {QStringLiteral("Dźwięki"), QStringLiteral("Drukowanie"),
                QStringLiteral("Zachowuj niedokończone obrazki")}},
        {QStringLiteral("3"),
            {QStringLiteral("Töne"), QStringLiteral("Drucken"),
                QStringLiteral("Unfertige Bilder behalten")}},
        {QStringLiteral("4"),
            {QStringLiteral("Sonidos"), QStringLiteral("Imprimir"),
                QStringLiteral("Guardar dibujos sin terminar")}},
        {QStringLiteral("5"),
            {QStringLiteral("Sons"), QStringLiteral("Impressão"),
                QStringLiteral("Guardar desenhos por acabar")}},
        {QStringLiteral("6"),
            {QStringLiteral("Sons"), QStringLiteral("Impression"),
                QStringLiteral("Garder les dessins inachevés")}},
        {QStringLiteral("7"),
            {QStringLiteral("Звуки"), QStringLiteral("Печать"),
                QStringLiteral("Сохранять незаконченные рисунки")}},
    };
    const auto found = texts.constFind(lid);
    // The entry for 1 must stay in the table, since the fallback reads it without a check: an id
    // of 8 finds nothing and gets the English texts.
    return found == texts.constEnd() ? *texts.constFind(QStringLiteral("1")) : *found;
}

} // namespace shell
