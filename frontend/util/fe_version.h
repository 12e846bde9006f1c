#pragma once
// The program's version text, as "--version" and the menus show it.
const char* fe_version();
