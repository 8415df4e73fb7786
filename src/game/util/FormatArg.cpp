/*
 * Writes one argument into the output text, picking the writer by the kind that the constructor
 * recorded. Numbers and dates use the item's format text, an enumeration looks in it only for D,
 * and the other kinds ignore it.
 */
#include "game/util/FormatArg.h"

#include "game/util/NumberFormat.h"
#include "game/util/ValueText.h"

void FormatArg::AppendTo(std::string& out, std::string_view format) const {
    switch (_kind) {
        case Kind::Bool:
            ValueText::Append(out, _value.b);
            break;
        case Kind::Char:
            out += _value.c;
            break;
        case Kind::Signed:
            NumberFormat::Append(out, _value.i, format);
            break;
        case Kind::Unsigned:
            NumberFormat::Append(out, _value.u, format);
            break;
        case Kind::Float:
            NumberFormat::Append(out, _value.f, format);
            break;
        case Kind::Double:
            NumberFormat::Append(out, _value.d, format);
            break;
        case Kind::Text:
            out += _text;
            break;
        case Kind::Date: {
            // The constructor stored the tick count in _value.i and the kind beside it; both are
            // needed to rebuild the date.
            DateTime date(_value.i, _dateKind);
            out += format.empty() ? date.ToString() : date.ToString(format);
            break;
        }
        case Kind::Enum:
            if (format == "D" || format == "d") {
                ValueText::Append(out, _value.i);
            } else {
                // The constructor that sets Kind::Enum also sets _writeEnum, so the pointer is not
                // null here.
                _writeEnum(out, _value.i);
            }
            break;
        case Kind::Object:
            _writeObject(out, _object);
            break;
    }
}
