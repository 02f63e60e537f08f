#pragma once
// Writes the eleven engine data files.
