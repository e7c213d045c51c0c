/*
 * Renders each SVG on the command line and writes it as a PNG to the output directory. A file that
 * cannot be loaded is printed, counted and skipped, and makes the exit status 1.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <stdio.h>
#include <string.h>
/* usage: nsvgcheck OUTDIR scale file.svg... ; renders with SDL2_image (nanosvg) */
int main(int argc, char** argv) {
  if (argc < 4) return 2;
  const char* out = argv[1];
  float scale = atof(argv[2]);
  int bad = 0;
  for (int i = 3; i < argc; i++) {
    SDL_RWops* rw = SDL_RWFromFile(argv[i], "rb");
    SDL_Surface* s = NULL;
    if (rw) {
      if (scale == 1.0f) s = IMG_LoadSVG_RW(rw);
      else {
        /* Loaded once just to learn the natural size: 40x20 at scale 1.5 is then rendered at
           60x30. */
        SDL_Surface* t = IMG_LoadSVG_RW(rw);
        int w = t ? t->w : 0, h = t ? t->h : 0;
        if (t) SDL_FreeSurface(t);
        /* The first load moved the read position, so the second must start again from the
           beginning. */
        SDL_RWseek(rw, 0, RW_SEEK_SET);
        s = IMG_LoadSizedSVG_RW(rw, (int)(w * scale), (int)(h * scale));
      }
      SDL_RWclose(rw);
    }
    if (!s) { printf("FAIL %s: %s\n", argv[i], IMG_GetError()); bad++; continue; }
    const char* base = strrchr(argv[i], '/'); base = base ? base + 1 : argv[i];
    char path[1024]; snprintf(path, sizeof path, "%s/%.*s.png", out, (int)(strlen(base) - 4), base);
    IMG_SavePNG(s, path);
    printf("ok %s %dx%d\n", argv[i], s->w, s->h);
    SDL_FreeSurface(s);
  }
  return bad ? 1 : 0;
}
