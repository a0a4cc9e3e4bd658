// The screens of planner/dnd: its components and hooks.

export {
  TRANSIT_DRAG_TYPE,
  useBoardDnd,
  type BoardDnd,
  type BoardDndOptions,
  type DragSourceProps,
  type DropTargetProps,
  type StackDropSide,
} from "./useBoardDnd";
