/*
 * Holds rows as blocks of bytes whose layout comes from the column list: each column has a type, a
 * length and an offset. Texts are converted into cells and back column by column, with the table
 * manager translating enum names. The table owns its rows and stores copies of those it is given,
 * while lookups hand out pointers into its own storage. Columns have to be declared before rows
 * are made, since a new row takes its size from the columns known at that moment.
 */
#include "common/table/cPropertyTable.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

#include "common/table/iTableManager.h"
#include "common/text/StringUtils.h"

namespace nsCommon {

static_assert(std::endian::native == std::endian::little, "narrow cells take the first bytes of an int");

std::unique_ptr<stProperty> cPropertyTable::CreateProperty() const {
    return std::make_unique<stProperty>(m_dataLength);
}

bool cPropertyTable::AddProperty(const stProperty* row) {
    return insertCopy(GetPropertyCount(), row);
}

bool cPropertyTable::AddProperty(const TextRow& texts) {
    stProperty row(m_dataLength);
    // The cells are converted in a scratch row, so a text that does not fit leaves the table
    // unchanged. The count must match exactly here, while String2Property alone tolerates surplus
    // texts.
    return texts.size() == m_items.size() && String2Property(texts, &row) && AddProperty(&row);
}

bool cPropertyTable::insertCopy(unsigned position, const stProperty* row) {
    if (!row) return false;
    auto copy = std::make_unique<stProperty>(*row);
    // The given row may have been made for another set of columns; the copy gets this table's
    // length.
    copy->resize(m_dataLength);
    // The flag has to be chosen before the insertion changes the count. With 3 rows, position 1
    // counts as inserted, while 3 and 7 both append at the end.
    m_modifyFlag |= position < GetPropertyCount() ? kInserted : kAppended;
    m_properties.insert(m_properties.begin() + std::min(position, GetPropertyCount()), std::move(copy));
    return true;
}

bool cPropertyTable::DeleteProperty(unsigned index) {
    // An index out of range becomes a null pointer, which matches no stored row and so gives
    // false.
    return DeleteProperty(GetProperty(index));
}

bool cPropertyTable::DeleteProperty(const stProperty* row) {
    // The row is found by address, not by content, so a copy of a row deletes nothing. Pointers to
    // the deleted row dangle afterwards.
    if (std::erase_if(m_properties, [row](const auto& owned) { return owned.get() == row; }) == 0) return false;
    m_modifyFlag |= kDeleted;
    return true;
}

void cPropertyTable::ClearProperty() {
    m_properties.clear();
    m_modifyFlag |= kDeleted;
}

stProperty* cPropertyTable::GetProperty(unsigned index) const {
    return index < m_properties.size() ? m_properties[index].get() : nullptr;
}

stProperty* cPropertyTable::GetPreviouProperty(std::string_view key) const {
    const unsigned index = GetPropertyIndex(key);
    // The first row has no predecessor, and an unknown key yields the row count; both give null.
    // Testing for 0 also keeps the unsigned index - 1 from wrapping.
    return index > 0 && index < GetPropertyCount() ? GetProperty(index - 1) : nullptr;
}

// Scans from the front, so the first of several equal keys wins. The row count stands for not
// found.
unsigned cPropertyTable::GetPropertyIndex(std::string_view key) const {
    const auto hasKey = [key](const auto& row) { return row->key() == key; };
    return static_cast<unsigned>(std::find_if(m_properties.begin(), m_properties.end(), hasKey) - m_properties.begin());
}

void cPropertyTable::AddItem(const stTableItem& item) {
    m_items.push_back(item);
    // Cells are packed without padding: lengths 4, 2 and 32 give the offsets 0, 4 and 6 and a row
    // length of 38. Rows that exist already are not resized.
    m_offsets.push_back(m_dataLength);
    m_dataLength += item.length;
}

bool cPropertyTable::GetItem(unsigned index, stTableItem& item) const {
    if (index >= m_items.size()) return false;
    item = m_items[index];
    return true;
}

void cPropertyTable::ClearItem() {
    m_items.clear();
    m_offsets.clear();
    m_dataLength = 0;
}

bool cPropertyTable::String2Property(const TextRow& texts, stProperty* row) const {
    if (!row || texts.size() < m_items.size()) return false;
    for (unsigned column = 0; column < m_items.size(); ++column)
        if (!SetValueIndex(column, texts[column], row)) return false;
    return true;
}

bool cPropertyTable::Property2String(const stProperty* row, TextRow& texts) const {
    if (!row) return false;
    texts.resize(m_items.size());
    for (unsigned column = 0; column < m_items.size(); ++column) {
        GetStringIndex(column, row, texts[column]);
        // No cell is left blank: an empty string, or an enum value without a table manager, is
        // written as 0.
        if (texts[column].empty()) texts[column] = "0";
    }
    return true;
}

bool cPropertyTable::SetValueIndex(unsigned column, const std::string& text, stProperty* row) const {
    if (!row || column >= m_items.size()) return false;
    const stTableItem& item = m_items[column];
    const uint32_t offset = m_offsets[column];
    // This relies on String and the types after it in the enum all holding text. The text must be
    // shorter than the cell, because its closing zero is stored too: a length of 8 takes at most 7
    // bytes.
    if (item.type >= eTableItemType::String)
        return text.size() < item.length && row->write(offset, text.c_str(), text.size() + 1);

    int32_t bits = StringToInt(text);
    // A float travels as its bit pattern, so that the single write below serves every type that is
    // not text.
    if (item.type == eTableItemType::Float)
        bits = std::bit_cast<int32_t>(static_cast<float>(std::strtod(text.c_str(), nullptr)));
    if (item.type == eTableItemType::Enum)
        bits = m_tableManager ? m_tableManager->GetEnumValue(item.typeName, text) : -1;
    // The low bytes come first, so a shorter cell takes just those: 300 in a 2-byte column is
    // stored as 2C 01. A longer cell has only its first 4 bytes written.
    return row->write(offset, &bits, std::min<size_t>(item.length, sizeof bits));
}

void cPropertyTable::GetStringIndex(unsigned column, const stProperty* row, std::string& text) const {
    text = row && column < m_items.size() ? cellText(m_items[column], *row, m_offsets[column]) : "0";
}

std::string cPropertyTable::cellText(const stTableItem& item, const stProperty& row, uint32_t offset) const {
    switch (item.type) {
        case eTableItemType::Bool:
        case eTableItemType::Int8: return IntToString10(row.read<uint8_t>(offset));
        case eTableItemType::Int16: return IntToString10(row.read<int16_t>(offset));
        case eTableItemType::Int32:
        case eTableItemType::Int: return IntToString10(row.read<int32_t>(offset));
        // The 4 is a minimum width, not a precision, so 1.5 becomes 1.500000.
        case eTableItemType::Float: return StringFormat("%4f", row.read<float>(offset));
        case eTableItemType::Enum:
            return m_tableManager ? m_tableManager->GetEnumString(item.typeName, row.read<uint16_t>(offset)) : "";
        default: return row.text(offset);
    }
}

void cPropertyTable::SortByName(bool ascending, KeyComparison comparison) {
    if (!comparison) comparison = std::strcmp;
    // An exchange sort: each place takes every later row that should come first. Equal keys are never swapped, but
    // two of them may change order as other rows pass them, so the order of equal rows is this sort's own.
    for (size_t i = 0; i < m_properties.size(); ++i) {
        for (size_t j = i + 1; j < m_properties.size(); ++j) {
            const int order = comparison(m_properties[i]->key().c_str(), m_properties[j]->key().c_str());
            // Only the pointers change places, so pointers to rows held elsewhere stay valid. For
            // the keys b, b, a in ascending order, the first b is swapped with a and ends up
            // behind the second b.
            if (ascending ? order > 0 : order < 0) std::swap(m_properties[i], m_properties[j]);
        }
    }
}

void cPropertyTable::SortByAsc(KeyComparison comparison) {
    // Without a comparison the order is left as it is, whereas SortByName would fall back to
    // strcmp.
    if (comparison) SortByName(true, comparison);
}

void cPropertyTable::SortByDes(KeyComparison comparison) {
    if (comparison) SortByName(false, comparison);
}

}  // namespace nsCommon
