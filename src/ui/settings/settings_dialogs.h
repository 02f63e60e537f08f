#pragma once
// The application property and log filter dialogs.
