// The Tracks popover's screen.

export { TracksPopover, type TracksPopoverProps } from "./TracksPopover";
