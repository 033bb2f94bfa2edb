/* Stands in for an SDL2 that the program cannot use: the loader opens it, but
 * it has none of the calls the program takes from SDL2. */
int
vanu_no_sdl_library(void)
{
	return 0;
}
