import type { ReactNode } from "react";
import { HoverHelpSlot } from "../../../kit/HoverHelp";
import { KeyedHoverHelp } from "./KeyedHoverHelp";

/** Gives every screen under it the hover cards. */
export function HoverHelpProvider({ children }: { children: ReactNode }) {
  return <HoverHelpSlot.Provider value={KeyedHoverHelp}>{children}</HoverHelpSlot.Provider>;
}
