/*
 * Finds the one role that a command-line text means, and lists the accepted spellings for the
 * usage text. A text is tried as a number, then as a role's name, then as a label of the check
 * rows; the first that settles on one role wins. Parsing and listing read the same
 * DistanceCheckPairs table, so a label added there is both accepted and shown.
 */
#include "RoleArgument.h"

#include "CliSupport.h"

#include "model/ColourRole.h"
#include "validation/ColourDistance.h"

#include <QStringList>

#include <set>

namespace {

// The roles of the check rows that use this label, in role order.
std::set<int> RolesLabelled(const QString& text)
{
    // A set, because a label may recur in several rows: repeats for the same role still count as
    // one, and only different roles make the label ambiguous.
    std::set<int> roles;
    for (const DistanceCheckPair& pair : DistanceCheckPairs) {
        if (text.compare(QLatin1String(pair.firstLabel), Qt::CaseInsensitive) == 0)
            roles.insert(RoleIndex(pair.first));
        if (text.compare(QLatin1String(pair.secondLabel), Qt::CaseInsensitive) == 0)
            roles.insert(RoleIndex(pair.second));
    }
    return roles;
}

// The roles of the check row named as check prints it.
std::set<int> RolesOfRowName(const QString& text)
{
    // A row name covers both colours of its pair, so the parser never accepts it; the roles found
    // here only fill the message that asks for one of them.
    for (const DistanceCheckPair& pair : DistanceCheckPairs) {
        if (text.compare(CheckRowName(pair), Qt::CaseInsensitive) == 0)
            return {RoleIndex(pair.first), RoleIndex(pair.second)};
    }
    return {};
}

// The labels the check rows give the role, in table order, each once.
QStringList LabelsOf(int role)
{
    QStringList labels;
    for (const DistanceCheckPair& pair : DistanceCheckPairs) {
        for (const auto& [which, label] :
             {std::pair{pair.first, pair.firstLabel}, std::pair{pair.second, pair.secondLabel}}) {
            if (RoleIndex(which) == role && !labels.contains(QLatin1String(label)))
                labels << QLatin1String(label);
        }
    }
    return labels;
}

} // namespace

RoleArgument ParseRoleArgument(const QString& text)
{
    bool number = false;
    const int role = text.toInt(&number);
    // A number out of range, such as -1, skips the name lookups and gets the general message at
    // the end.
    if (number && role >= 0 && role < NamedRoleCount)
        return {role, {}};
    if (!number) {
        // Names go before labels, so a role's own name still finds that role when check rows use
        // the same text for others.
        for (int named = 0; named < NamedRoleCount; ++named) {
            if (text.compare(RoleLabel(named), Qt::CaseInsensitive) == 0)
                return {named, {}};
        }
        std::set<int> roles = RolesLabelled(text);
        if (roles.size() == 1)
            return {*roles.begin(), {}};
        if (roles.empty())
            roles = RolesOfRowName(text);
        if (!roles.empty()) {
            QStringList names;
            for (int named : roles)
                names << RoleLabel(named);
            // The three texts are filled in by a single arg call, so a "%2" typed by the user is
            // not replaced in turn.
            return {std::nullopt, QStringLiteral("\"%1\" names %2 roles (%3); give one of them")
                                      .arg(text, QString::number(roles.size()),
                                           names.join(QStringLiteral(", ")))};
        }
    }
    return {std::nullopt, QStringLiteral("must be a number from 0 to %1, a role's name or a check "
                                         "row's label, not \"%2\"")
                              .arg(NamedRoleCount - 1)
                              .arg(text)};
}

QString RoleNamesText()
{
    QString text = QStringLiteral(
        "A ROLE is a number, a role's name or its label in the check rows, in any case:\n");
    for (int role = 0; role < NamedRoleCount; ++role) {
        // The number is padded to four columns, so the names line up for one and two digits alike.
        text += QStringLiteral("%1  %2").arg(role, 4).arg(RoleLabel(role));
        if (const QStringList labels = LabelsOf(role); !labels.isEmpty())
            text += QStringLiteral(" (") + labels.join(QStringLiteral(", ")) + QLatin1Char(')');
        text += QLatin1Char('\n');
    }
    return text;
}
