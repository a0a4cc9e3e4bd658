import { describe, expect, it } from "vitest";
import { createMenuStateSender } from "./createMenuStateSender";
import { menuStateCommands, menuStateOf, type MenuCommand, type MenuPageState, type MenuState } from "./menuStateOf";

const page = (over: Partial<MenuPageState> = {}): MenuPageState => ({
  plannerMounted: true,
  welcomeShown: false,
  cardHeight: "full",
  anyFanned: false,
  cardViewChoices: 0,
  spellLang: "en-GB",
  langChoices: 0,
  ...over,
});

const state = (over: Partial<MenuPageState> = {}): MenuState => menuStateOf(page(over));

describe("the menu state of the planner page", () => {
  it.each<[string, Partial<MenuPageState>, Partial<MenuState>]>([
    ["a project on the page", {}, { plannerActive: true, projectOpen: true }],
    ["the Welcome screen", { welcomeShown: true }, { projectOpen: false }],
    ["a fanned stack", { cardHeight: "mini", anyFanned: true }, { cardView: "card-mini-fanned" }],
    ["no stack fanned", { cardHeight: "compact" }, { cardView: "card-compact-stacked" }],
    ["no card view yet", { cardHeight: null, anyFanned: true }, { cardView: null }],
    ["US English", { spellLang: "en-US" }, { lang: "lang-en-us" }],
    ["a language the menu does not offer", { spellLang: "fr-FR" }, { lang: "lang-en-gb" }],
    ["US English written otherwise", { spellLang: "en-us" }, { lang: "lang-en-gb" }],
  ])("%s", (_what, over, expected) => {
    expect(state(over)).toMatchObject(expected);
  });
});

describe("the commands that bring the menu into step", () => {
  it.each<[string, MenuState | null, MenuState, MenuCommand[]]>([
    [
      "the first mount sends everything, planner items first",
      null,
      state({ welcomeShown: true }),
      [
        { cmd: "set_planner_menu_active", args: { active: true } },
        { cmd: "set_project_menu_open", args: { open: false } },
        { cmd: "set_card_view", args: { active: "card-full-stacked" } },
        { cmd: "set_lang_menu", args: { active: "lang-en-gb" } },
      ],
    ],
    ["nothing changed sends nothing", state(), state(), []],
    [
      "leaving the Welcome screen enables the project items",
      state({ welcomeShown: true }),
      state(),
      [{ cmd: "set_project_menu_open", args: { open: true } }],
    ],
    [
      "a stack fanned out moves the card view mark",
      state(),
      state({ anyFanned: true }),
      [{ cmd: "set_card_view", args: { active: "card-full-fanned" } }],
    ],
    [
      "the same card view chosen again is answered",
      state({ cardHeight: "mini" }),
      state({ cardHeight: "mini", cardViewChoices: 1 }),
      [{ cmd: "set_card_view", args: { active: "card-mini-stacked" } }],
    ],
    [
      "no card view sends no card view",
      null,
      state({ cardHeight: null }),
      [
        { cmd: "set_planner_menu_active", args: { active: true } },
        { cmd: "set_project_menu_open", args: { open: true } },
        { cmd: "set_lang_menu", args: { active: "lang-en-gb" } },
      ],
    ],
    ["a new language moves its mark", state(), state({ spellLang: "en-US" }), [{ cmd: "set_lang_menu", args: { active: "lang-en-us" } }]],
    // The menu flips a chosen check item's mark itself; without this the language group would show nothing checked.
    [
      "the language already set, chosen again, is answered",
      state(),
      state({ langChoices: 1 }),
      [{ cmd: "set_lang_menu", args: { active: "lang-en-gb" } }],
    ],
    [
      "leaving the planner disables its items and nothing else",
      state(),
      { ...state(), plannerActive: false },
      [{ cmd: "set_planner_menu_active", args: { active: false } }],
    ],
  ])("%s", (_what, sent, next, commands) => {
    expect(menuStateCommands(sent, next)).toEqual(commands);
  });
});

describe("the sender of the planner page", () => {
  it("sends each change once, disables the planner items on leaving, and sends everything on the next mount", () => {
    const sent: MenuCommand[] = [];
    const sender = createMenuStateSender((c) => sent.push(c));
    sender.apply(state({ welcomeShown: true }));
    sender.apply(state({ welcomeShown: true }));
    sender.apply(state());
    expect(sent.map((c) => c.cmd)).toEqual([
      "set_planner_menu_active",
      "set_project_menu_open",
      "set_card_view",
      "set_lang_menu",
      "set_project_menu_open",
    ]);

    sent.length = 0;
    sender.leave();
    sender.leave();
    expect(sent).toEqual([{ cmd: "set_planner_menu_active", args: { active: false } }]);

    sent.length = 0;
    sender.apply(state());
    expect(sent.map((c) => c.cmd)).toEqual(["set_planner_menu_active", "set_project_menu_open", "set_card_view", "set_lang_menu"]);
  });
});
