// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour_words.h"

#include <QCoreApplication>

namespace trevolin {

// Each name a literal of its own, for lupdate to find.
QString common_colour_word(CommonColour colour) {
    // There is no default label, so a compiler can warn when CommonColour gains a value without a
    // word here.
    switch (colour) {
        case CommonColour::Yellow:
            // "Colour" is the translation context, which must match the one in the translation
            // files. Where no installed translator knows the text, translate returns the English
            // source, here "yellow".
            return QCoreApplication::translate("Colour", "yellow");
        case CommonColour::Orange:
            return QCoreApplication::translate("Colour", "orange");
        case CommonColour::Red:
            return QCoreApplication::translate("Colour", "red");
        case CommonColour::Magenta:
            return QCoreApplication::translate("Colour", "magenta");
        case CommonColour::Purple:
            return QCoreApplication::translate("Colour", "purple");
        case CommonColour::Cyan:
            return QCoreApplication::translate("Colour", "cyan");
        case CommonColour::Blue:
            return QCoreApplication::translate("Colour", "blue");
        case CommonColour::Green:
            return QCoreApplication::translate("Colour", "green");
        case CommonColour::Black:
            return QCoreApplication::translate("Colour", "black");
        case CommonColour::White:
            return QCoreApplication::translate("Colour", "white");
        case CommonColour::Grey:
            return QCoreApplication::translate("Colour", "grey");
        case CommonColour::Silver:
            return QCoreApplication::translate("Colour", "silver");
        case CommonColour::Maroon:
            return QCoreApplication::translate("Colour", "maroon");
        case CommonColour::Olive:
            return QCoreApplication::translate("Colour", "olive");
        case CommonColour::Lime:
            return QCoreApplication::translate("Colour", "lime");
        case CommonColour::Teal:
            return QCoreApplication::translate("Colour", "teal");
        case CommonColour::Navy:
            return QCoreApplication::translate("Colour", "navy");
        case CommonColour::Pink:
            return QCoreApplication::translate("Colour", "pink");
        case CommonColour::Brown:
            return QCoreApplication::translate("Colour", "brown");
        case CommonColour::LightBlue:
            return QCoreApplication::translate("Colour", "light blue");
    }
    // Reached only by a value outside the cases above; the caller then gets an empty string.
    return {};
}

// name_colour does the classifying and this function only chooses the wording. For a result that
// is not exact, with Teal as the nearest colour and #108080 as its hex value, the untranslated
// text is "close to teal, #108080".
QString colour_words(ColourValue colour) {
    const ColourNaming naming = name_colour(colour);
    // Tested first, so that `nearest` and `exact` play no part for an empty colour.
    if (naming.empty) {
        return QCoreApplication::translate("Colour", "empty");
    }
    // This word is already translated when it goes into the sentence below. Both places there are
    // filled by one arg call, so a translation may put them in either order.
    const QString name = common_colour_word(naming.nearest);
    if (naming.exact) {
        return name;
    }
    //: %1 is the nearest common colour's name, %2 the colour's value as #RRGGBB.
    return QCoreApplication::translate("Colour", "close to %1, %2")
        .arg(name, QString::fromLatin1(naming.hex));
}

}  // namespace trevolin
