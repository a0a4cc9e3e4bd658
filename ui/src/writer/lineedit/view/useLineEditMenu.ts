// Keeps the View menu's Line Editing item in step: checked with the setting,
// enabled while an editor Line Editing reads is open, and disabled again
// when the page goes away.

import { useEffect, useRef, useSyncExternalStore } from "react";
import { hostSetMenuState, IS_DESKTOP } from "../../../bridge";
import { anyLineEditorOpen, subscribeLineEditors } from "../lineEditors";

export function useLineEditMenu(lineEdit: boolean, send = hostSetMenuState): void {
  const enabled = useSyncExternalStore(subscribeLineEditors, anyLineEditorOpen, anyLineEditorOpen);
  const on = useRef(lineEdit);
  on.current = lineEdit;
  useEffect(() => {
    if (IS_DESKTOP) void send({ cmd: "set_line_edit_menu", args: { on: lineEdit, enabled } });
  }, [lineEdit, enabled, send]);
  // The page leaving sends the setting as it stands then.
  useEffect(
    () => () => {
      if (IS_DESKTOP) void send({ cmd: "set_line_edit_menu", args: { on: on.current, enabled: false } });
    },
    [send],
  );
}
