export { PageBoards, type PageBoardsProps } from "./PageBoards";
export { BoardsPopover, type BoardsPopoverProps } from "./BoardsPopover";
