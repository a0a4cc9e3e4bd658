// The planner page's answers to the menu and to its own keyboard shortcuts,
// and the menu state it keeps in step. Mounted with the page: the handler
// table lives exactly as long as the page does, and the planner's items are
// enabled only meanwhile.

import { useEffect, useMemo, useRef, useState } from "react";
import { hostSetMenuState, IS_DESKTOP } from "../../bridge";
import { type ProjectSessionApi } from "../../project/session";
import { useProjectSession } from "../../project/session/hooks";
import { useAppSettings, useTheme } from "../../settings/hooks";
import { bindMenuAnswers } from "../bindMenuAnswers";
import { createMenuStateSender } from "../model/createMenuStateSender";
import type { CardHeight, MenuActions } from "../model/menuAnswerFor";
import { menuStateOf, type MenuCommand } from "../model/menuStateOf";
import { givenActionIds, mergeMenuActions } from "../model/mergeMenuActions";
import { NOT_YET_ACTIONS } from "../model/notYetActions";
import { pageShortcutFor } from "../model/pageShortcutFor";
import { sessionMenuActions, settingsMenuActions, windowMenuActions } from "../pageMenuActions";
import { featureAnswers } from "../featureAnswers";

/** Carries one menu-state command to the shell; failures are ignored, the page is right either way. */
export function sendMenuCommand(command: MenuCommand): void {
  // On a failure the menu keeps its last state; the next change sends again.
  void hostSetMenuState(command);
}

const SHORTCUT_ACTIONS = { saveAs: "saveAs", save: "save", open: "open", settings: "openSettings", probe: "probe" } as const;

async function runShortcut(actions: Partial<MenuActions>, shortcut: keyof typeof SHORTCUT_ACTIONS): Promise<void> {
  try {
    await (actions[SHORTCUT_ACTIONS[shortcut]] as (() => unknown) | undefined)?.();
  } catch (err) {
    console.error(`Shortcut ${shortcut} failed:`, err);
  }
}

/** Props of `PlannerMenuAnswers`. */
export interface PlannerMenuAnswersProps {
  session: ProjectSessionApi;
  /** The page's own answers; each replaces the built-in one or the not-yet one of its action. Giving `undo` routes the menu's Undo here. */
  actions?: Partial<MenuActions>;
  /** The card height, or null while there is no card view to show. */
  cardHeight?: CardHeight | null;
  anyFanned?: boolean;
  /** Whether the Welcome screen shows; by default, whenever no project is on the page. */
  welcomeShown?: boolean;
  /** Carries a menu-state command (tests). */
  send?: (command: MenuCommand) => void;
}

/** Answers the menu and the page's keyboard shortcuts for the planner page, and keeps the menu's enabled items and check marks in step; draws nothing. */
export function PlannerMenuAnswers({
  session,
  actions,
  cardHeight = null,
  anyFanned = false,
  welcomeShown,
  send = sendMenuCommand,
}: PlannerMenuAnswersProps) {
  const state = useProjectSession(session);
  const spellLang = useAppSettings().general.spellLang;
  const [langChoices, setLangChoices] = useState(0);
  const [cardViewChoices, setCardViewChoices] = useState(0);

  const given = useRef(actions);
  given.current = actions;
  const givenKeys = givenActionIds(actions).join(" ");

  // Made again only when the session or the set of actions the page gives changes; the page's functions are read at call time.
  const merged = useMemo(() => {
    const settings = settingsMenuActions();
    const built: Partial<MenuActions> = {
      ...NOT_YET_ACTIONS,
      ...featureAnswers(),
      ...sessionMenuActions(session),
      ...settings,
      ...windowMenuActions(),
      setLanguage: (lang) => {
        settings.setLanguage(lang);
        // Choosing the language already set flips the menu's own mark off; answering every choice puts it back.
        setLangChoices((n) => n + 1);
      },
    };
    const merged = mergeMenuActions(built, () => given.current, givenActionIds(given.current));
    const setCardView = merged.setCardView;
    return {
      ...merged,
      // A card view chosen from the menu is answered even when it is the one showing, for the same reason.
      setCardView: (view) => {
        setCardViewChoices((n) => n + 1);
        return setCardView?.(view);
      },
    } satisfies Partial<MenuActions>;
  }, [session, givenKeys]);

  useEffect(() => {
    if (!IS_DESKTOP) return;
    return bindMenuAnswers(merged, ["table", "page", "own"], { noteInteraction: () => session.noteInteraction() });
  }, [session, merged]);

  const { cycleThemeMode } = useTheme();
  const cycleTheme = useRef(cycleThemeMode);
  cycleTheme.current = cycleThemeMode;
  useEffect(() => {
    const onKey = (e: KeyboardEvent) => {
      const target = e.target as { tagName?: unknown } | null;
      const shortcut = pageShortcutFor({
        key: e.key,
        ctrlKey: e.ctrlKey,
        metaKey: e.metaKey,
        shiftKey: e.shiftKey,
        targetTag: typeof target?.tagName === "string" ? target.tagName : "",
      });
      if (shortcut === null) return;
      e.preventDefault();
      if (shortcut === "nextTheme") cycleTheme.current();
      else void runShortcut(merged, shortcut);
    };
    document.addEventListener("keydown", onKey);
    return () => document.removeEventListener("keydown", onKey);
  }, [merged]);

  const sendRef = useRef(send);
  sendRef.current = send;
  const sender = useMemo(() => createMenuStateSender((c) => sendRef.current(c)), []);
  useEffect(() => () => sender.leave(), [sender]);

  const menu = menuStateOf({
    plannerMounted: true,
    welcomeShown: welcomeShown ?? !state.ready,
    cardHeight,
    anyFanned,
    cardViewChoices,
    spellLang,
    langChoices,
  });
  useEffect(() => {
    if (IS_DESKTOP) sender.apply(menu);
  }, [sender, menu.plannerActive, menu.projectOpen, menu.cardView, menu.cardViewChoices, menu.lang, menu.langChoices]);

  useEffect(() => {
    if (typeof document !== "undefined") document.documentElement.lang = spellLang;
  }, [spellLang]);

  return null;
}
