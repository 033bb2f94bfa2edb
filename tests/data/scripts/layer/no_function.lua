-- Defines no LayerScript: run once, never called.
no_function_runs = (no_function_runs or 0) + 1
