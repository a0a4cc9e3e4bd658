/** The id of the title strip the root layout places first in the page; a press on it moves the window. */
export const DRAG_REGION_ID = "host-drag-region";
