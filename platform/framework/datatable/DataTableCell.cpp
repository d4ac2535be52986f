/*
 * Turns a cell type into the name that table headers use, which the text parser of the row classes
 * quotes when a piece does not parse.
 */
#include "platform/framework/datatable/DataTableCell.h"

namespace plat {

const char* CellTypeName(DataTableCellType type) {
    switch (type) {
        case DataTableCellType::Int:
            return "int";
        case DataTableCellType::Long:
            return "long";
        case DataTableCellType::Float:
            return "float";
        case DataTableCellType::Bool:
            return "bool";
        case DataTableCellType::String:
            return "string";
        case DataTableCellType::IntArray:
            return "int[]";
    }
    // Reached only by a value that is none of the enumerators, such as one cast from an integer.
    return "?";
}

}  // namespace plat
