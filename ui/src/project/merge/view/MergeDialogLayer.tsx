// The page's merge dialog over whatever the window shows.

import type { ReactNode } from "react";
import { mergeDialog } from "..";
import { MergeDialog } from "./MergeDialog";

/** Draws its children and, while it is open, the merge dialog above them. */
export function MergeDialogLayer({ children }: { children: ReactNode }) {
  return (
    <>
      {children}
      <MergeDialog store={mergeDialog} />
    </>
  );
}
