// The JSON library's functions that the program exports to adapter libraries.
#pragma once

extern const void* const fe_json_exports[];
// How many there are; the program's entry calls it so the table is linked in.
int fe_json_export_count();
