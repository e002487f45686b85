#pragma once

// The transaction mode of a sales screen: lines are sales ("satis": stock goes
// down, priced at a sale price) or goods coming in ("giris": stock goes up,
// priced at the purchase price).
enum class SaleMode { Sale, GoodsIn };
