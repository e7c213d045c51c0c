// The yardstick for the game's start-up: a bare SDL2 program that opens the same
// window and accelerated renderer, opens NanumGothic, draws one line of text and
// presents one frame. scripts/startup-bench runs it beside the game.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    const std::string font = argc > 1 ? argv[1] : "build/data/fonts/NanumGothic.ttf";
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0 || TTF_Init() != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("Duskhollow", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    TTF_Font* face = TTF_OpenFont(font.c_str(), 28);
    if (!renderer || !face) {
        std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Surface* line = TTF_RenderUTF8_Blended(face, "더스크할로우", SDL_Color{255, 248, 236, 255});
    SDL_Texture* text = SDL_CreateTextureFromSurface(renderer, line);
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    SDL_SetRenderDrawColor(renderer, 15, 11, 31, 255);
    SDL_RenderClear(renderer);
    const SDL_Rect at{40, 40, line->w, line->h};
    SDL_RenderCopy(renderer, text, nullptr, &at);
    SDL_RenderPresent(renderer);
    SDL_DestroyTexture(text);
    SDL_FreeSurface(line);
    TTF_CloseFont(face);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
