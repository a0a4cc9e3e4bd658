// The page's Restore Earlier Version dialog over whatever the window shows.

import type { ReactNode } from "react";
import { restoreDialog } from "..";
import { useAppSettings } from "../../settings/hooks";
import { RestoreDialog } from "./RestoreDialog";

/** Draws its children and, while it is open, the page's dialog above them. */
export function RestoreDialogLayer({ children }: { children: ReactNode }) {
  const { autosave } = useAppSettings();
  return (
    <>
      {children}
      <RestoreDialog store={restoreDialog} spacing={autosave} />
    </>
  );
}
