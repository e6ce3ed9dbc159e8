#include "storage/ListPreset.h"

namespace storage {

namespace {

// The seventeen columns of a KEPServerEX tag CSV, as its export writes them.
constexpr const char* kKepServerExColumns =
    "Tag Name,Address,Data Type,Respect Data Type,Client Access,Scan Rate,Scaling,Raw Low,Raw High,Scaled Low,"
    "Scaled High,Scaled Data Type,Clamp Low,Clamp High,Eng Units,Description,Negate Value";

// A KEPServerEX tag of the entry's address: its name, the address quoted, the data type,
// read and write at 100 ms, no scaling, an empty description, the rest left to defaults.
ListPreset KepServerExEntries(const char* name, const char* about, const char* tagName, const char* type,
                              const char* description)
{
    return {name,
            about,
            {kKepServerExColumns},
            std::string("\"") + tagName + "\",{entry:q}," + type + ",1,R/W,100,,,,,,,,,,\"" + description + "\",",
            std::nullopt,
            std::nullopt,
            ListEncoding::Utf8,
            "\n"};
}

}  // namespace

const std::vector<ListPreset>& BuiltInPresets()
{
    static const std::vector<ListPreset> presets = {
        // PTCInc/Kepware-Example-Scripts, "Config API/Project Maker/Tags/ModbusExample.csv":
        // "Tag1","40001",Word,... ; Modbus numbers the holding registers from 40001 for
        // the PLC's address 0.
        {"kepserverex-modbus",
         "KEPServerEX tag CSV, Modbus holding registers: Tag1 at 40001 for the value 0",
         {kKepServerExColumns},
         "\"Tag{value+1}\",\"{value+40001}\",Word,1,R/W,100,,,,,,,,,,\"\",",
         std::nullopt,
         std::nullopt,
         ListEncoding::Utf8,
         "\n"},
        // The same, "SiemensExample.csv": "Tag1","DB1.D0",DWord,...
        KepServerExEntries("kepserverex-siemens",
                           "KEPServerEX tag CSV, Siemens TCP/IP: DWord tags, the entry the address "
                           "(--prefix DB1.D --step 4)",
                           "Tag{n}", "DWord", ""),
        // The same, "SimulatorAllDataTypes.csv": "Boolean1","K0100.00",Boolean,...,"1-Bit Boolean",
        KepServerExEntries("kepserverex-simulator-bool",
                           "KEPServerEX tag CSV, Simulator: Boolean tags, the entry the address "
                           "(--prefix K --pad zero --digits 4 --sub 16 --sub-pad)",
                           "Boolean{n}", "Boolean", "1-Bit Boolean"),
        // The same file: "Word1","K0900",Word,...,"16-Bit unsigned integer",
        KepServerExEntries("kepserverex-simulator-word",
                           "KEPServerEX tag CSV, Simulator: Word tags, the entry the address "
                           "(--prefix K --pad zero --digits 4)",
                           "Word{n}", "Word", "16-Bit unsigned integer"),
        // The export in g-gregoire/Omron-AB-Converter, "Tag_Builder/Reference/tag.csv", its
        // remark lines (which the import skips), version and column line as they stand; the
        // records separated by CR LF, as Rockwell Automation's "CSV File Format" page of
        // Studio 5000 Logix Designer's import and export says.
        {"studio5000",
         "Studio 5000 Logix Designer tag import: a BOOL controller tag named by the entry",
         {"remark,CSV-Import-Export,,,,,", "remark,Date = Tue Apr 17 17:13:00 2024,,,,,",
          "remark,Version = RSLogix 5000 v33.00,,,,,", "remark,Owner = ,,,,,", "remark,Company = ,,,,,", "0.3,,,,,,",
          "TYPE,SCOPE,NAME,DESCRIPTION,DATATYPE,SPECIFIER,ATTRIBUTES"},
         "TAG,,{entry},,BOOL,,\"(RADIX := Decimal, Constant := false, ExternalAccess := Read/Write)\"",
         std::nullopt,
         std::nullopt,
         ListEncoding::Utf8,
         "\r\n"},
        // fa-yoshinobu/MELSEC_UNIT_COMMENT, "iQ-R/RJ61BT11_Japanese.csv", a unit's comments for
        // GX Works: "Device,コメント,Device,コメント,,," and rows "X00,ユニット異常,Y00,使用禁止,,,",
        // the X and Y of one relative address on a row in two hexadecimal digits, in UTF-8
        // with LF as the file stands; the comments are the user's to write.
        {"melsec-xy-comments",
         "MELSEC unit comment CSV (GX Works): X and Y of an address on a row, comments left to fill",
         {"Device,コメント,Device,コメント,,,"},
         "X{value:02X},,Y{value:02X},,,,",
         std::nullopt,
         std::nullopt,
         ListEncoding::Utf8,
         "\n"},
    };
    return presets;
}

}  // namespace storage
