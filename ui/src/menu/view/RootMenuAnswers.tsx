// The menu's answers that hold in every page of the window: the zoom, the
// route and the How-to Guide; the root layout adds What's New.

import { useEffect, useRef } from "react";
import { IS_DESKTOP } from "../../bridge";
import { bindMenuAnswers } from "../bindMenuAnswers";
import type { MenuActions } from "../model/menuAnswerFor";
import { givenActionIds, mergeMenuActions } from "../model/mergeMenuActions";
import { NOT_YET_ACTIONS } from "../model/notYetActions";
import { settingsMenuActions, windowMenuActions } from "../pageMenuActions";

/** Answers the root layout's menu events for as long as it is mounted; `actions` replace built-in ones; draws nothing. */
export function RootMenuAnswers({ actions }: { actions?: Partial<MenuActions> }) {
  const given = useRef(actions);
  given.current = actions;
  const givenKeys = givenActionIds(actions).join(" ");

  useEffect(() => {
    if (!IS_DESKTOP) return;
    const built: Partial<MenuActions> = { ...NOT_YET_ACTIONS, ...settingsMenuActions(), ...windowMenuActions() };
    const merged = mergeMenuActions(built, () => given.current, givenActionIds(given.current));
    return bindMenuAnswers(merged, ["root"]);
  }, [givenKeys]);

  return null;
}
