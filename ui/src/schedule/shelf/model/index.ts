// The work-in-progress shelf's figures.

export {
  amountIn,
  amountLine,
  coverColour,
  coverWidth,
  leadBook,
  planLineOf,
  progressOf,
  readShelfOrder,
  shelfEntry,
  shelfProjects,
  sortShelf,
  storeShelfOrder,
  SHELF_ORDERS,
  WIP_ORDER_KEY,
  type FileBook,
  type ShelfBook,
  type ShelfEntry,
  type ShelfOrder,
} from "./wipShelf";
